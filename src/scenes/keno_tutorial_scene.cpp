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

// A hidden arrow just above the control, outside its layout.
SceneObject* AddArrow(SceneObject& target) {
  SceneObject& arrow = engine::AddUiChild(target, "TutorialArrow");
  arrow.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(arrow);
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 0.0f});
  rect.SetSizeDelta(AddArrowPicture(arrow));
  rect.SetAnchoredPosition({0.0f, 4.0f});
  arrow.SetActive(false);
  return &arrow;
}

SceneObject* ArrowOn(engine::Component* control) { return control ? AddArrow(control->Object()) : nullptr; }

BetButton* FirstBetButtonOf(const KenoGameInterface& panel, BetButton::BetType one, BetButton::BetType other) {
  for (BetButton* button : panel.betBtns)
    if (button && (button->betType == one || button->betType == other)) return button;
  return nullptr;
}

// The panel across the top of the screen, over the title and the ball rail, clear of the controls.
SceneObject& BuildInstruction(SceneObject& canvas, KenoTutorial& tutorial) {
  SceneObject& panel = engine::AddUiChild(canvas, "TutorialInstruction");
  engine::RectTransform& rect = engine::UiRect(panel);
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetSizeDelta({-40.0f, 150.0f});
  rect.SetAnchoredPosition({0.0f, -static_cast<float>(kScreenTopPadding)});
  panel.AddComponent<engine::Image>().color = Color{0.05f, 0.08f, 0.2f, 1.0f};
  SceneObject& textObject = engine::AddUiChild(panel, "TutorialText");
  engine::Stretch(textObject);
  tutorial.instructionTxt = &AddText(textObject, "", 24);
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
  SceneObject* board = AddArrow(targets.board);
  SceneObject* quickPick = ArrowOn(panel.quickPickBtn);
  SceneObject* start = ArrowOn(panel.startButton);
  SceneObject* erase = ArrowOn(panel.eraseBtn);
  std::vector<SceneObject*> firstPicks{board, quickPick};
  for (engine::Button* card : targets.cardButtons) firstPicks.push_back(ArrowOn(card));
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
