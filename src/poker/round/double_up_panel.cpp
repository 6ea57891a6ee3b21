/*
 * Builds the double-up panel from scene objects and connects its parts: card buttons and markers
 * to the dealer, texts and the yes/no box to the UI manager, four states to the panel's machine,
 * and the container to the manager. BuildDoubleUpPanel runs the whole and leaves the row of cards
 * to BuildHand. The container is hidden before anything is added to it, so the wiring is complete
 * before the panel first opens. Rows are created from top to bottom, since the column lays its
 * children out in that order.
 */
#include "poker/round/double_up_panel.h"

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/round/card_input_area.h"
#include "poker/round/double_up_deal.h"
#include "poker/round/double_up_dealer.h"
#include "poker/round/double_up_manager.h"
#include "poker/round/double_up_state_manager.h"
#include "poker/round/double_up_ui_manager.h"
#include "poker/round/hand.h"
#include "poker/round/hand_interface.h"
#include "poker/round/reveal.h"
#include "poker/round/swipeable_cards.h"
#include "poker/round/waiting_for_deal.h"
#include "poker/round/waiting_for_pick.h"

namespace {

using engine::SceneObject;
using engine::TextAnchor;

// Shared by the prompt, win text, hand and box. Five cards of the default width 128 take 640,
// leaving 60 for the gaps.
constexpr float kPanelWidth = 700.0f;

engine::Text& AddText(SceneObject& object, int size) {
  auto& text = object.AddComponent<engine::Text>();
  text.fontSize = size;
  text.alignment = TextAnchor::MiddleCenter;
  // Text takes no taps, so they reach the button or card beneath it.
  text.raycastTarget = false;
  return text;
}

engine::Button& AddButton(SceneObject& parent, const std::string& name, const std::string& label,
                          const DoubleUpPanelLook& look) {
  SceneObject& object = engine::AddUiChild(parent, name);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = look.button;
  image.type = engine::Image::Type::Sliced;
  engine::AddPreferredSize(object, 220.0f, 96.0f);
  auto& button = object.AddComponent<engine::Button>();
  // Fills the button without blocking it, because AddText turns the label's raycast target off.
  SceneObject& text = engine::AddUiChild(object, name + "Label");
  engine::Stretch(text);
  AddText(text, 30).text = label;
  return button;
}

// Gives slot i the same index in the swipe area, the dealer's buttons and the dealer's markers, so
// index 0 is the dealer's card in each list. The lists are appended to, so this runs once for a
// dealer.
void BuildHand(SceneObject& content, DoubleUpDealer& dealer, const DoubleUpPanelLook& look,
               const AddDoubleUpHandDisplay& addDisplay) {
  SceneObject& handObject = engine::AddUiChild(content, "DoubleUpHand");
  engine::AddPreferredSize(handObject, kPanelWidth, look.cardHeight);
  engine::AddRow(handObject, 8.0f);
  auto& swipe = handObject.AddComponent<SwipeableCards>();
  for (int i = 0; i < Hands::Hand::kCardCount; ++i) {
    SceneObject& card = engine::AddUiChild(handObject, "DoubleUpCard" + std::to_string(i));
    engine::AddPreferredSize(card, look.cardWidth, look.cardHeight);
    auto& image = card.AddComponent<engine::Image>();
    image.sprite = look.cardBack;
    image.preserveAspect = true;
    auto& slot = card.AddComponent<CardInputArea>();
    slot.cardBack = look.cardBack;
    swipe.cards.push_back(&slot);
    dealer._cards.push_back(&card.AddComponent<engine::Button>());

    // Across the middle of the card, clear of the rank and suit in its corners, letting taps
    // through to it.
    SceneObject& marker = engine::AddUiChild(card, "DoubleUpMarker" + std::to_string(i));
    engine::RectTransform& markerRect = engine::UiRect(marker);
    // The anchors span the card's width at half its height; the size delta of 0 keeps that full
    // width, and 40 is the height.
    markerRect.SetAnchors({0, 0.5f}, {1, 0.5f});
    markerRect.SetSizeDelta({0, 40});
    auto& markerImage = marker.AddComponent<engine::Image>();
    markerImage.sprite = look.marker;
    markerImage.raycastTarget = false;
    SceneObject& markerText = engine::AddUiChild(marker, "DoubleUpMarkerText" + std::to_string(i));
    engine::Stretch(markerText);
    AddText(markerText, 22).text = i == 0 ? "DEALER" : "PICK";
    // Starts hidden, as no card is marked until the dealer shows its marker.
    marker.SetActive(false);
    dealer._heldIcons.push_back(&marker);
  }
  // The hand before its display: the display finds the hand when it is created.
  dealer.hand = &handObject.AddComponent<Hands::Hand>();
  HandInterface& display = addDisplay ? addDisplay(handObject) : handObject.AddComponent<HandInterface>();
  // Set here for either kind of display, so addDisplay need not know the swipe area.
  display.swipeableCardsArea = &swipe;
}

}  // namespace

DoubleUpPanel BuildDoubleUpPanel(SceneObject& host, SceneObject& parent, StateManager* mainMachine,
                                 const DoubleUpPanelLook& look, const AddDoubleUpHandDisplay& addDisplay) {
  DoubleUpPanel panel;
  SceneObject& container = engine::AddUiChild(parent, "DoubleUpPanel");
  // First of all, so that the panel is not seen or running while half built.
  container.SetActive(false);
  engine::Stretch(container);
  panel.container = &container;
  // Covers the screen, opaque, so nothing of the round shows through and its buttons take no taps
  // while the game runs.
  auto& background = container.AddComponent<engine::Image>();
  background.sprite = look.background;
  // Without a picture a solid black fill keeps the cover opaque.
  if (!look.background) background.color = {0.0f, 0.0f, 0.0f, 1.0f};

  // The dealer before the texts and the machine: each opening starts from the dealer's counters.
  panel.dealer = &container.AddComponent<DoubleUpDealer>();
  panel.ui = &container.AddComponent<DoubleUpUIManager>();

  SceneObject& content = engine::AddUiChild(container, "DoubleUpContent");
  engine::Stretch(content);
  auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = 24;
  column.childAlignment = TextAnchor::MiddleCenter;
  // With expansion off, the rows keep their preferred sizes instead of sharing out the spare room.
  column.childForceExpandWidth = false;
  column.childForceExpandHeight = false;

  SceneObject& prompt = engine::AddUiChild(content, "DoubleUpPrompt");
  engine::AddPreferredSize(prompt, kPanelWidth, 70.0f);
  panel.ui->promptText = &AddText(prompt, 40);
  // No state is active yet; the null state gives the opening offer, "DOUBLE UP?".
  panel.ui->promptText->text = DoubleUpUIManager::PromptFor(false, nullptr);
  SceneObject& win = engine::AddUiChild(content, "DoubleUpWinText");
  engine::AddPreferredSize(win, kPanelWidth, 110.0f);
  panel.ui->winText = &AddText(win, 34);

  BuildHand(content, *panel.dealer, look, addDisplay);

  // The box comes and goes in a slot that keeps its height, so nothing above it moves.
  SceneObject& boxSlot = engine::AddUiChild(content, "DoubleUpBoxSlot");
  engine::AddPreferredSize(boxSlot, kPanelWidth, 96.0f);
  SceneObject& box = engine::AddUiChild(boxSlot, "DoubleUpBox");
  engine::Stretch(box);
  engine::AddRow(box, 40.0f);
  panel.ui->yesButton = &AddButton(box, "DoubleUpYes", "YES", look);
  panel.ui->noButton = &AddButton(box, "DoubleUpNo", "NO", look);
  panel.ui->doubleUpBox = &box;

  SceneObject& states = container.AddChild("DoubleUpStates");
  panel.machine = &states.AddComponent<DoubleUpStateManager>();
  // The list order is the order of play, so a new state has to be inserted at its turn.
  panel.machine->gameStates = {
      &states.AddChild("WaitingForDeal").AddComponent<WaitingForDeal>(),
      &states.AddChild("DoubleUpDeal").AddComponent<DoubleUp::States::Deal>(),
      &states.AddChild("WaitingForPick").AddComponent<WaitingForPick>(),
      &states.AddChild("Reveal").AddComponent<Reveal>(),
  };

  panel.manager = &host.AddComponent<DoubleUpManager>();
  panel.manager->gameContainer = &container;
  // May be null: the panel is still built, but the manager then logs an error and does not open
  // it.
  panel.manager->MainGameStateManager = mainMachine;
  return panel;
}
