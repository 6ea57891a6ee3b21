/*
 * Lays a scripted tutorial over the Corlith table: a canvas with its own buttons, card areas and
 * arrows, placed over the real controls, and the texts and cards for two hands. AddCorlithTutorial
 * needs the finished table, because the overlay takes its targets from the table's pieces. A piece
 * the table lacks is passed on as a null target, so the tutorial's own control is created all the
 * same. Holder and canvas start inactive, and the panel keeps a pointer to the tutorial.
 */
#include "scenes/corlith_tutorial_scene.h"

#include <string>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/round/bet_button.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand_indicator.h"
#include "poker/round/hand_interface.h"
#include "scenes/overlay_place.h"
#include "scenes/poker_screen.h"
#include "scenes/screen_widgets.h"
#include "tutorials/corlith_tutorial.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Under the game menu and the dialogs, so the out-of-coins and reward dialogs show over it.
constexpr int kOverlaySortingOrder = 40;
SceneObject& Arrow(SceneObject& parent, const std::string& name, const SceneObject* target, Vector2 offset) {
  return AddOverlayPointer(parent, name, target, offset);
}

// Shown, but the tutorial switches it on when its step comes.
engine::Button& Button(SceneObject& parent, const std::string& name, const std::string& label,
                       const SceneObject* target) {
  engine::Button& button = AddOverlayButton(parent, name, label, target);
  button.interactable = false;
  return button;
}

// Null entries in the row are skipped. If no button is of the BetMax type the answer is null,
// which the bet max button and its arrow then get as their target.
const SceneObject* BetMaxButton(const BetButtonRowPiece& buttons) {
  for (const BetButton* button : buttons.betButtons)
    if (button && button->betType == BetButton::BetType::BetMax) return &button->Object();
  return nullptr;
}

const SceneObject* Of(const engine::Button* button) { return button ? &button->Object() : nullptr; }

void BuildCards(SceneObject& canvas, const MainHandPiece& hand, CorlithTutorial& tutorial) {
  // Runs over the tutorial's fixed number of cards, not over the cards on the table, so every card
  // button and hold arrow is set even if the hand has fewer cards.
  for (int i = 0; i < CorlithTutorial::kCards; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const SceneObject* card = at < hand.hand.cards.size() ? hand.hand.cards[at] : nullptr;
    SceneObject& object = AddOverlayChild(canvas, "CorlithTutorialCard" + std::to_string(i), card);
    // The clear image leaves the real card visible and still gives the button an area that touches
    // can hit.
    object.AddComponent<engine::Image>().color = Color::Clear();
    tutorial.cardButtons[at] = &object.AddComponent<engine::Button>();
    // Over the card's top edge, below the hand label.
    tutorial.pointerArrowsHold[at] = &Arrow(canvas, "CorlithTutorialHoldArrow" + std::to_string(i), card, {0.0f, 62.0f});
  }
}

void BuildSpeechBox(SceneObject& canvas, CorlithTutorial& tutorial) {
  SceneObject& box = engine::AddUiChild(canvas, "CorlithTutorialSpeech");
  engine::RectTransform& rect = engine::UiRect(box);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({640.0f, 150.0f});
  // 120 away from the middle of the canvas, where the box is anchored. With the insets below, the
  // text has 608 by 134 of the 640 by 150 to fill.
  rect.SetAnchoredPosition({0.0f, 120.0f});
  auto& background = box.AddComponent<engine::Image>();
  background.color = Color{0.02f, 0.1f, 0.2f, 1.0f};
  background.raycastTarget = false;
  SceneObject& text = engine::AddUiChild(box, "CorlithTutorialText");
  engine::Stretch(text);
  engine::UiRect(text).SetOffsetMin({16.0f, 8.0f});
  engine::UiRect(text).SetOffsetMax({-16.0f, -8.0f});
  tutorial.textBox = &AddText(text, "", 26);
  box.SetActive(false);
}

void SetScript(CorlithTutorial& tutorial) {
  const std::string hold = "TAP TO HOLD CARDS AND DRAW THE BEST HAND.";
  // Eleven entries, with an empty one wherever nothing is to be said. The empty ones keep the
  // later texts in their places, so an entry must not be dropped just because it is blank.
  tutorial.tutorialText = {"",
                           "CLICK THE DEAL BUTTON TO DEAL 5 CARDS.",
                           "",
                           hold,
                           "PRESS DRAW.",
                           "",
                           "4 OF A KIND! PLAY ANOTHER HAND. THIS TIME BET MAX TO INCLUDE ALL CARDS IN THE DRAW.",
                           "",
                           hold,
                           "PRESS DRAW.",
                           "CONGRATULATIONS, YOU HAVE COMPLETED THE TUTORIAL!"};
  // The first hand is dealt three jacks with an ace and a nine. Holding the jacks draws the jack
  // and the two of diamonds below, which makes the four of a kind that the text announces; cards
  // and text have to be changed together.
  tutorial.dealPickOne = {{Card::Jack, Card::Clubs}, {Card::Jack, Card::Hearts}, {Card::Jack, Card::Spades},
                          {Card::Ace, Card::Diamonds}, {Card::Nine, Card::Spades}};
  tutorial.drawPickOne = {{Card::Jack, Card::Diamonds}, {Card::Two, Card::Diamonds}};
  tutorial.dealPickTwo = {{Card::Seven, Card::Diamonds}, {Card::Two, Card::Clubs}, {Card::Five, Card::Hearts},
                          {Card::Nine, Card::Diamonds}, {Card::Seven, Card::Spades}};
  // The second deal holds a pair of sevens, and its draws come from a function instead of a short
  // list as for the first hand.
  tutorial.drawPickTwo = CorlithTutorialDraws();
}

// Answers null if the hand has no object, no view or no indicator, so the tutorial may end up
// without a win indicator.
SceneObject* MainHandIndicator(const MainHandPiece& hand) {
  const HandInterface* view = hand.hand.object ? hand.hand.object->GetComponent<HandInterface>() : nullptr;
  return view && view->handIndicator ? view->handIndicator->container : nullptr;
}

}  // namespace

void AddCorlithTutorial(const PokerScreenParts& parts) {
  const TablePieces& pieces = parts.pieces;
  const BetButtonRowPiece& buttons = pieces.buttons;

  SceneObject& holder = parts.scene.CreateObject("CorlithTutorial");
  // Created on the tutorial hook's activation, once its scene data is in place.
  holder.SetActive(false);
  auto& tutorial = holder.AddComponent<CorlithTutorial>();
  SetScript(tutorial);
  tutorial.ui = &parts.panel;
  tutorial.winIndicator = MainHandIndicator(pieces.mainHand);
  // A table without a speed button leaves gameTurbo as it was.
  if (buttons.speed) tutorial.gameTurbo = buttons.speed->Object().GetComponent<engine::Image>();
  tutorial.turboOnSprite = UiSprite("button_deal_normal");

  SceneObject& canvas = AddPortraitCanvas(parts.scene, "CorlithTutorialCanvas", kOverlaySortingOrder);
  // Takes every touch its own controls leave, so none reaches the game under it.
  canvas.AddComponent<engine::Image>().color = Color::Clear();
  // The canvas has its full-size clear image already, and the controls added from here on are its
  // children. They are drawn above it and so get a touch first.
  tutorial.accompanyingCanvas = &canvas;
  BuildCards(canvas, pieces.mainHand, tutorial);
  tutorial.deal = &Button(canvas, "CorlithTutorialDeal", "DEAL", Of(buttons.deal));
  // Deal and draw share one place and one arrow.
  tutorial.draw = &Button(canvas, "CorlithTutorialDraw", "DRAW", Of(buttons.deal));
  // Draw lies exactly over deal, so only one of them may be active at a time. Deal is the one that
  // starts.
  tutorial.draw->Object().SetActive(false);
  tutorial.betMax = &Button(canvas, "CorlithTutorialBetMax", "BET MAX", BetMaxButton(buttons));
  // Only the turbo step, which the script leaves out, would use it.
  tutorial.turbo = &Button(canvas, "CorlithTutorialTurbo", "TURBO", Of(buttons.speed));
  tutorial.turbo->Object().SetActive(false);
  tutorial.collect = &Button(canvas, "CorlithTutorialCollect", "COLLECT", Of(buttons.deal));
  // Collect shares the same place over the deal button and has to stay hidden for the same reason.
  tutorial.collect->Object().SetActive(false);
  tutorial.pointerArrowDealAndDraw = &Arrow(canvas, "CorlithTutorialDealArrow", Of(buttons.deal), {0.0f, 72.0f});
  tutorial.pointerArrowBetMax = &Arrow(canvas, "CorlithTutorialBetMaxArrow", BetMaxButton(buttons), {0.0f, 72.0f});
  tutorial.pointerArrowTurbo = &Arrow(canvas, "CorlithTutorialTurboArrow", Of(buttons.speed), {0.0f, 72.0f});
  BuildSpeechBox(canvas, tutorial);
  // Hidden once everything on it is built. Left active, its full-size image would keep touches
  // from the table even with no tutorial running.
  canvas.SetActive(false);
  // Set last, so the panel gets a tutorial whose script, controls and arrows are all in place.
  parts.panel.tutorial = &tutorial;
}

}  // namespace scenes
