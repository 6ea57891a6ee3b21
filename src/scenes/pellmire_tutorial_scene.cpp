#include "scenes/pellmire_tutorial_scene.h"

#include <string>

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/games/reels/pellmire_bonus_manager.h"
#include "poker/games/reels/pellmire_prompts.h"
#include "poker/round/bet_button.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "scenes/overlay_place.h"
#include "scenes/poker_screen.h"
#include "scenes/screen_widgets.h"
#include "tutorials/pellmire_tutorial.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// The overlay lies over the table; the lifted controls (order 2) over it, the tutorial's own
// pointers and bubble over those. The dialogs stay above all of them.
constexpr int kOverlayOrder = 1;
constexpr int kTutorialOrder = 3;
// The hold pointers stand inside the card's top edge (72 above its middle), below the hand's
// result strip that lies right on top of the card.
constexpr float kCardPointerRise = 50.0f;

SceneObject& Pointer(SceneObject& parent, const std::string& name, const SceneObject* target, Vector2 offset) {
  return AddOverlayPointer(parent, name, target, offset);
}

// A canvas of its own on a control of the game's canvas, so its order can lift it.
engine::Canvas* Liftable(SceneObject* object) {
  if (!object) return nullptr;
  auto* canvas = object->GetComponent<engine::Canvas>();
  return canvas ? canvas : &object->AddComponent<engine::Canvas>();
}

SceneObject* Of(engine::Component* component) { return component ? &component->Object() : nullptr; }

SceneObject* BetMaxButton(const BetButtonRowPiece& buttons) {
  for (BetButton* button : buttons.betButtons)
    if (button && button->betType == BetButton::BetType::BetMax) return &button->Object();
  return nullptr;
}

// The bubble spans the table under the top bar, over the banner, the title and its coin store, and
// ends above the pay grid: every control the tutorial lifts (the hands, their bet markers, the
// buttons, the wheel) lies below it. The guide stands at its left end.
constexpr float kBubbleTop = kTopBarHeight + 8.0f;
constexpr engine::Vector2 kBubbleSize{680.0f, 104.0f};
constexpr engine::Vector2 kGuideSize{110.0f, 104.0f};
constexpr float kGuideInset = 10.0f;

// Top-anchored at the bubble's top, its middle x from the screen's middle.
void PlaceUnderTopBar(engine::RectTransform& rect, engine::Vector2 size, float x) {
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({x, -kBubbleTop});
}

void BuildBubble(SceneObject& canvas, PellmireTutorial& tutorial) {
  SceneObject& bubble = engine::AddUiChild(canvas, "PellmireTutorialBubble");
  PlaceUnderTopBar(engine::UiRect(bubble), kBubbleSize, 0.0f);
  auto& background = bubble.AddComponent<engine::Image>();
  background.color = Color{0.02f, 0.1f, 0.2f, 1.0f};
  background.raycastTarget = false;
  SceneObject& text = engine::AddUiChild(bubble, "PellmireTutorialText");
  engine::Stretch(text);
  engine::UiRect(text).SetOffsetMin({kGuideInset + kGuideSize.x + 10.0f, 8.0f});
  engine::UiRect(text).SetOffsetMax({-14.0f, -8.0f});
  engine::Text& words = AddText(text, "", 24);
  // The three-line instruction shrinks rather than leave the low bubble.
  words.resizeTextForBestFit = true;
  words.resizeTextMinSize = 14;
  words.resizeTextMaxSize = 24;
  tutorial.tutorialBubbleText = &words;

  // Hidden on its own while the wheel turns, so beside the bubble rather than in it.
  SceneObject& queen = engine::AddUiChild(canvas, "PellmireTutorialQueen");
  PlaceUnderTopBar(engine::UiRect(queen), kGuideSize, (kGuideSize.x - kBubbleSize.x) / 2.0f + kGuideInset);
  auto& face = queen.AddComponent<engine::Image>();
  face.sprite = FolderSprite("tutorial", "guide");
  face.preserveAspect = true;
  face.raycastTarget = false;
  tutorial.queen = &queen;
}

}  // namespace

void AddPellmireTutorial(const PokerScreenParts& parts, const PellmireBonusManager& manager, SceneObject& feature,
                         SceneObject* betNag) {
  const TablePieces& pieces = parts.pieces;
  SceneObject& overlay = AddPortraitCanvas(parts.scene, "PellmireTutorialOverlay", kOverlayOrder);
  // Dark, and it takes every touch the lifted controls leave.
  overlay.AddComponent<engine::Image>().color = Color{0.0f, 0.0f, 0.0f, 0.6f};
  overlay.SetActive(false);

  SceneObject& canvas = AddPortraitCanvas(parts.scene, "PellmireTutorial", kTutorialOrder);
  auto& tutorial = canvas.AddComponent<PellmireTutorial>();
  tutorial.overlay = &overlay;
  tutorial.ui = &parts.panel;
  tutorial.handBetNag = betNag;
  tutorial.betButtons = pieces.buttons.betButtons;
  tutorial.dealCanvas = Liftable(Of(pieces.buttons.deal));
  tutorial.drawCanvas = Liftable(Of(pieces.buttons.draw));
  tutorial.betMaxCanvas = Liftable(BetMaxButton(pieces.buttons));
  tutorial.featureCanvas = Liftable(&feature);
  // The tutorial takes the hands' canvases when it starts.
  if (pieces.mainHand.hand.object) Liftable(pieces.mainHand.hand.object);
  for (Hands::Hand* hand : pieces.otherHands.hands)
    if (hand) Liftable(&hand->Object());
  for (int i = 0; i < PellmireTutorial::kCards; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const SceneObject* card = at < pieces.mainHand.hand.cards.size() ? pieces.mainHand.hand.cards[at] : nullptr;
    tutorial.cardIndicators[at] =
        &Pointer(canvas, "PellmireTutorialCardPointer" + std::to_string(i), card, {0.0f, kCardPointerRise});
  }
  for (auto* prompt : manager.bonusPrompts)
    if (prompt)
      tutorial.spinButtonIndicators.push_back(&Pointer(
          canvas, "PellmireTutorialSpinPointer" + std::to_string(tutorial.spinButtonIndicators.size()),
          &prompt->Object(), {0.0f, 60.0f}));
  BuildBubble(canvas, tutorial);
  parts.panel.tutorial = &tutorial;
}

}  // namespace scenes
