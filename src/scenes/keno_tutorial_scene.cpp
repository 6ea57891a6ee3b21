#include "scenes/keno_tutorial_scene.h"

#include <string>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_button.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/zeva_zavat_button.h"
#include "poker/round/bet_denom_picker_button.h"
#include "scenes/overlay_place.h"
#include "scenes/screen_widgets.h"
#include "tutorials/ombrisk_tutorial.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;

// Under the game menu and the dialogs, so the offer opened at the end shows over it.
constexpr int kTutorialSortingOrder = 40;

// Where the arrow stands: just above the target, dipping into the target's top edge, or just below it.
enum class ArrowFrom { Above, TopEdge, Below };

// The row of controls sits close under the meters: an arrow dipping this share of its height into the
// control's top stays off the meter texts above and off the control's own label.
constexpr float kDipIntoControl = 0.3f;

// A hidden arrow outside the target's layout, pointing at it.
SceneObject* AddArrow(SceneObject& target, ArrowFrom from) {
  SceneObject& arrow = engine::AddUiChild(target, "TutorialArrow");
  arrow.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(arrow);
  const bool below = from == ArrowFrom::Below;
  const float edge = below ? 0.0f : 1.0f;
  rect.SetAnchors({0.5f, edge}, {0.5f, edge});
  rect.SetPivot({0.5f, below ? 1.0f : 0.0f});
  const engine::Vector2 size = AddArrowPicture(arrow, below ? ArrowPoint::Up : ArrowPoint::Down);
  rect.SetSizeDelta(size);
  const float y = from == ArrowFrom::Above ? 4.0f : from == ArrowFrom::TopEdge ? -kDipIntoControl * size.y : 0.0f;
  rect.SetAnchoredPosition({0.0f, y});
  arrow.SetActive(false);
  return &arrow;
}

SceneObject* ArrowOn(engine::Component* control, ArrowFrom from = ArrowFrom::TopEdge) {
  return control ? AddArrow(control->Object(), from) : nullptr;
}

BetButton* FirstBetButtonOf(const KenoGameInterface& panel, BetButton::BetType one, BetButton::BetType other) {
  for (BetButton* button : panel.betBtns)
    if (button && (button->betType == one || button->betType == other)) return button;
  return nullptr;
}

// Under the top bar, over the banner and the title, ending above the ball rail (two rows on the classic
// board), whose drawn numbers must stay readable.
constexpr float kInstructionTop = kTopBarHeight + 8.0f;
constexpr float kInstructionHeight = 104.0f;

// The panel across the top of the screen, clear of the ball rail and the controls.
SceneObject& BuildInstruction(SceneObject& canvas, KenoTutorial& tutorial) {
  SceneObject& panel = engine::AddUiChild(canvas, "TutorialInstruction");
  engine::RectTransform& rect = engine::UiRect(panel);
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetSizeDelta({-40.0f, kInstructionHeight});
  rect.SetAnchoredPosition({0.0f, -kInstructionTop});
  panel.AddComponent<engine::Image>().color = Color{0.05f, 0.08f, 0.2f, 1.0f};
  SceneObject& textObject = engine::AddUiChild(panel, "TutorialText");
  engine::Stretch(textObject);
  engine::Text& text = AddText(textObject, "", 24);
  // The longest instructions shrink to fit the low panel.
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 14;
  text.resizeTextMaxSize = 24;
  tutorial.instructionTxt = &text;
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildKenoTutorial(engine::Scene& scene, const std::function<KenoTutorial&(SceneObject&)>& addTutorial,
                       const KenoTutorialTargets& targets) {
  SceneObject& object = scene.CreateObject("KenoTutorial");
  object.SetActive(false);
  KenoTutorial& tutorial = addTutorial(object);
  SceneObject& canvas = AddPortraitCanvas(scene, "TutorialCanvas", kTutorialSortingOrder);
  tutorial.accompanyingCanvas = &canvas;
  tutorial.instructionObj = &BuildInstruction(canvas, tutorial);
  canvas.SetActive(false);
  tutorial.betDenomBtn = &targets.denom;

  const KenoGameInterface& panel = targets.panel;
  using Type = BetButton::BetType;
  SceneObject* betOne = ArrowOn(FirstBetButtonOf(panel, Type::BetOne, Type::KenoBetOnePerCard));
  SceneObject* betMax = ArrowOn(FirstBetButtonOf(panel, Type::BetMax, Type::KenoBetMaxPerCard));
  SceneObject* board = AddArrow(targets.board, ArrowFrom::Above);
  SceneObject* quickPick = ArrowOn(panel.quickPickBtn);
  SceneObject* start = ArrowOn(panel.startButton);
  SceneObject* erase = ArrowOn(panel.eraseBtn);
  std::vector<SceneObject*> firstPicks{board, quickPick};
  for (engine::Button* card : targets.cardButtons) firstPicks.push_back(ArrowOn(card, ArrowFrom::Below));
  tutorial.pointerArrows = {{{betOne}}, {firstPicks}, {{start}}, {{betMax}}, {{erase, board}}};

  if (auto* star = dynamic_cast<OmbriskTutorial*>(&tutorial)) {
    for (engine::Button* card : targets.cardButtons)
      if (auto* image = card ? card->Object().GetComponent<engine::Image>() : nullptr)
        star->boardChangeButtons.push_back(image);
    star->paysBtn = targets.pays;
    star->helpBtn = targets.help;
  }
}

}  // namespace scenes
