#include "scenes/spin_tutorial_scene.h"

#include <string>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/round/hand.h"
#include "poker/round/bet_denom_picker_button.h"
#include "poker/round/game_interface.h"
#include "scenes/overlay_place.h"
#include "scenes/poker_screen.h"
#include "scenes/screen_widgets.h"
#include "tutorials/spin_tutorial.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Under the game menu and the dialogs, so the first-buyer offer shows over it.
constexpr int kOverlaySortingOrder = 40;
// The small hands' row when the screen has none to follow: the content column, three small cards high.
constexpr engine::Vector2 kSmallHandsRowSize{kPortraitContentWidth, 196.0f};
constexpr float kQueenSize = 150.0f;
constexpr float kQueenInset = 12.0f;
// Where the speech's words and the end screen start, right of the guide.
constexpr float kWordsLeft = 2 * kQueenInset + kQueenSize;

SceneObject& Hint(SceneObject& parent, const std::string& name, const SceneObject* target, Vector2 offset) {
  return AddOverlayPointer(parent, name, target, offset);
}

engine::Button& Button(SceneObject& parent, const std::string& name, const std::string& label,
                       const SceneObject* target) {
  return AddOverlayButton(parent, name, label, target);
}

const SceneObject* Of(const engine::Button* button) { return button ? &button->Object() : nullptr; }

// Dark boxes of the tutorial: a picture that takes no touches, so the game under it keeps its taps.
SceneObject& AddPanelBackground(SceneObject& box) {
  auto& background = box.AddComponent<engine::Image>();
  background.color = Color{0.02f, 0.1f, 0.2f, 1.0f};
  background.raycastTarget = false;
  return box;
}

// The row of the small hands, which stay face down while the tutorial plays its one hand: the only
// place over the table without a text the player reads meanwhile, right above the reels it talks about.
const SceneObject* SmallHandsRow(const TablePieces& pieces) {
  for (const Hands::Hand* hand : pieces.otherHands.hands)
    if (hand) return hand->Object().Parent();
  return nullptr;
}

// A box kept over the small hands' row, as large as the row.
SceneObject& PanelOverSmallHands(SceneObject& canvas, const std::string& name, const TablePieces& pieces) {
  SceneObject& box = AddOverlayChild(canvas, name, SmallHandsRow(pieces));
  engine::UiRect(box).SetSizeDelta(kSmallHandsRowSize);
  return AddPanelBackground(box);
}

SceneObject& BuildSpeech(SceneObject& canvas, const TablePieces& pieces, SpinTutorial& tutorial) {
  SceneObject& box = PanelOverSmallHands(canvas, "SpinTutorialSpeech", pieces);
  SceneObject& queen = engine::AddUiChild(box, "SpinTutorialQueen");
  engine::RectTransform& queenRect = engine::UiRect(queen);
  queenRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  queenRect.SetSizeDelta({kQueenSize, kQueenSize});
  queenRect.SetAnchoredPosition({kQueenInset + kQueenSize / 2, 0.0f});
  auto& face = queen.AddComponent<engine::Image>();
  face.raycastTarget = false;
  face.sprite = FolderSprite("tutorial", "guide");
  face.preserveAspect = true;
  queen.SetActive(false);
  tutorial.queen = &queen;
  SceneObject& text = engine::AddUiChild(box, "SpinTutorialText");
  engine::Stretch(text);
  engine::UiRect(text).SetOffsetMin({kWordsLeft, 8.0f});
  engine::UiRect(text).SetOffsetMax({-16.0f, -8.0f});
  tutorial.tutorialText = &AddText(text, "", 26);
  return box;
}

// The denomination chip stands right over the deal button: the deal's arrow dips into the button's
// top left, clear of the chip and of the button's label.
constexpr Vector2 kDealHintOffset{-54.0f, 44.0f};

// Hints at the deal (state 0), the cards to hold (states 1 and 4) and the reels to stop (2 and 5).
void BuildHints(SceneObject& canvas, const TablePieces& pieces, SpinTutorial& tutorial) {
  const SceneObject* deal = Of(pieces.buttons.deal);
  tutorial.phaseImages[0] = {&Hint(canvas, "SpinTutorialDealHint", deal, kDealHintOffset)};
  const auto holdHints = [&](int state, std::initializer_list<int> positions) {
    std::vector<SceneObject*> images(SpinTutorial::kCards, nullptr);
    for (int position : positions) {
      const auto at = static_cast<std::size_t>(position);
      const SceneObject* card = at < pieces.mainHand.hand.cards.size() ? pieces.mainHand.hand.cards[at] : nullptr;
      images[at] = &Hint(canvas, "SpinTutorialHoldHint" + std::to_string(state) + "_" + std::to_string(position), card,
                         {0.0f, 200.0f});
    }
    tutorial.phaseImages[static_cast<std::size_t>(state)] = images;
  };
  holdHints(1, {1, 3, 4});
  holdHints(4, {1, 2});
  // While the draw spins: a tap on the reels stops them.
  const SceneObject* reels = pieces.mainHand.hand.object;
  tutorial.phaseImages[2] = {&Hint(canvas, "SpinTutorialStopHint2", reels, {0.0f, 0.0f})};
  tutorial.phaseImages[5] = {&Hint(canvas, "SpinTutorialStopHint5", reels, {0.0f, 0.0f})};
}

// Over the speech's words, hiding them whole, beside the guide: the last words have been read by the
// time it shows, and the win row and the reels stay in sight.
void BuildEndScreen(SceneObject& speech, SpinTutorial& tutorial) {
  SceneObject& end = AddPanelBackground(engine::AddUiChild(speech, "SpinTutorialEnd"));
  engine::Stretch(end);
  engine::UiRect(end).SetOffsetMin({kWordsLeft, 0.0f});
  engine::Text& label = AddLabel(end, "SpinTutorialEndText", "TUTORIAL COMPLETE!", 32);
  engine::UiRect(label.Object()).SetAnchors({0.0f, 0.55f}, {1.0f, 1.0f});
  tutorial.endTutorialButton = &Button(end, "SpinTutorialEndButton", "CONTINUE", nullptr);
  engine::RectTransform& rect = engine::UiRect(tutorial.endTutorialButton->Object());
  rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  rect.SetSizeDelta({220.0f, 70.0f});
  rect.SetAnchoredPosition({0.0f, 56.0f});
  end.SetActive(false);
  tutorial.endScreen = &end;
}

void SetScript(SpinTutorial& tutorial) {
  const std::string hold = "TAP TO HOLD CARDS AND DRAW THE BEST HAND";
  const std::string jacks = "HOLD THE JACKS AND GO FOR A 3 OF A KIND!";
  tutorial.tutorialStrings = {"CLICK DEAL TO DEAL 5 CARDS", hold, hold, "4 OF A KIND! PLAY ANOTHER HAND!",
                              jacks, jacks, "YOU GOT IT! YOU WON CREDITS AND EARNED XP"};
}

}  // namespace

void AddSpinTutorial(const PokerScreenParts& parts) {
  const TablePieces& pieces = parts.pieces;
  SceneObject& holder = parts.scene.CreateObject("SpinTutorial");
  // Created on the tutorial hook's activation, once its scene data is in place.
  holder.SetActive(false);
  auto& tutorial = holder.AddComponent<SpinTutorial>();
  SetScript(tutorial);
  tutorial.ui = &parts.panel;
  tutorial.creditsMetre = parts.panel.creditsCounter;
  if (pieces.meters.denom) tutorial.denomButton = pieces.meters.denom->GetComponent<BetDenomPickerButton>();

  SceneObject& canvas = AddPortraitCanvas(parts.scene, "SpinTutorialCanvas", kOverlaySortingOrder);
  tutorial.accompanyingCanvas = &canvas;
  // Over the reels while they spin: a tap stops them.
  SceneObject& jam = engine::AddUiChild(canvas, "SpinTutorialJam");
  engine::RectTransform& jamRect = engine::UiRect(jam);
  jamRect.SetAnchors({0, 0.25f}, {1, 0.75f});
  jamRect.SetOffsetMin({0, 0});
  jamRect.SetOffsetMax({0, 0});
  jam.AddComponent<engine::Image>().color = Color::Clear();
  tutorial.JamButton = &jam.AddComponent<engine::Button>();
  jam.SetActive(false);

  SceneObject& buttons = engine::AddUiChild(canvas, "SpinTutorialButtons");
  engine::Stretch(buttons);
  buttons.SetActive(false);
  tutorial.dealBtns = &buttons;
  const SceneObject* deal = Of(pieces.buttons.deal);
  tutorial.DealButton = &Button(buttons, "SpinTutorialDeal", "DEAL", deal);
  tutorial.DrawButton = &Button(buttons, "SpinTutorialDraw", "DRAW", deal);
  tutorial.DrawButton->Object().SetActive(false);
  BuildHints(canvas, pieces, tutorial);
  BuildEndScreen(BuildSpeech(canvas, pieces, tutorial), tutorial);
  canvas.SetActive(false);
  parts.panel.tutorial = &tutorial;
}

}  // namespace scenes
