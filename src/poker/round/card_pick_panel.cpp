/*
 * Lets a developer choose coming cards by moving them from a grid of selectable cards into a row
 * of slots. Start builds the grid and one saved draw per dealer hand; pressing a card fills the
 * first free slot and turns the card to its back. In the hold phase the screen is a working copy
 * of the hand at drawHandIndex: StoreDrawMap writes it to DrawPickData and LoadDrawMap brings
 * another hand's back. GetPickedCards reads the slots on screen, whereas GetPickedCardsForDraw
 * reads the saved data, so a choice has to be stored before the draw can see it.
 */
#include "poker/round/card_pick_panel.h"

#include <algorithm>
#include <string>

#include "engine/button.h"
#include "engine/dropdown.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "poker/core/pack.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/dealer.h"
#include "poker/round/hand.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/pick_button.h"
#include "poker/round/pick_card.h"
#include "poker/round/state_manager.h"
#include "shell/app_audio.h"
#include "shell/log_manager.h"

namespace Pick {

namespace {

// Active means the card shows its face: a filled slot in the chosen row, but a card still
// available in the grid.
CardPickPanel::DrawPickCard Snapshot(const PickCard& card) {
  return {static_cast<std::int32_t>(card.Rank), static_cast<std::int32_t>(card.Suit), card.Set()};
}

void Restore(PickCard& card, const CardPickPanel::DrawPickCard& saved) {
  // An inactive entry turns the card over without applying the saved rank and suit.
  if (!saved.Active) {
    card.SetCardBack();
    return;
  }
  card.Initialise(static_cast<Card::Ranks>(saved.Rank), static_cast<Card::Suits>(saved.Suit));
}

// Takes the first count positions, which works because slots fill from the front: with three of
// five filled, positions 0 to 2 are read.
std::vector<CardPtr> CardsOfSlots(const std::vector<PickCard*>& cards, std::size_t count) {
  std::vector<CardPtr> result;
  for (std::size_t i = 0; i < count && i < cards.size(); ++i)
    if (cards[i]) result.push_back(std::make_shared<Card>(cards[i]->Rank, cards[i]->Suit));
  return result;
}

// Any object of the scene will do as the argument, since it only leads to the scene's roots. The
// first match in root order wins.
PickButton* FindPickButton(const engine::SceneObject& anywhere) {
  const engine::Scene* scene = anywhere.GetScene();
  if (!scene) return nullptr;
  for (const engine::SceneObject* root : scene->GetRootObjects())
    if (auto* button = root->GetComponentInChildren<PickButton>(true)) return button;
  return nullptr;
}

}  // namespace

void CardPickPanel::Awake() {
  if (resetBtn) bindings_.push_back(resetBtn->onClick.Subscribe([this] { Reset(); }));
  if (closeBtn)
    bindings_.push_back(closeBtn->onClick.Subscribe([this] {
      PlayClick();
      Close();
    }));
  if (handSelectionDropdown)
    bindings_.push_back(
        handSelectionDropdown->onValueChanged.Subscribe([this](int hand) { OnHandSelected(hand); }));
  // Hides the container rather than the panel's own object, so the component can go on receiving
  // state changes while closed.
  if (container) container->SetActive(false);
}

void CardPickPanel::Start() {
  const Dealer* dealer = Dealer::_instance();
  const int hands = dealer ? dealer->NumHands() : 0;
  FillHandSelector(hands);
  // Must run before the snapshots below, which copy the grid's cards as all available.
  BuildSelectionCards();
  if (joker) joker->Bind();
  if (joker && joker->btn)
    bindings_.push_back(joker->btn->onClick.Subscribe([this] { OnCardPressed(joker); }));
  DrawPick fresh;
  std::vector<DrawPickCard> selection;
  for (const PickCard* card : selectionCards) selection.push_back(Snapshot(*card));
  for (int hand = 0; hand < hands; ++hand) {
    fresh.DrawSelectionCards.push_back(selection);
    // Creates one inactive entry per slot: three hands and five slots give three lists of five.
    fresh.DrawPickCards.emplace_back(pickedCards.size());
  }
  DrawPickData = std::move(fresh);
  BindOpenButton();
}

void CardPickPanel::OnEnable() {
  ::Pick::Pick::OnEnable();
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); });
}

void CardPickPanel::OnDisable() {
  stateBegins_.Reset();
  ::Pick::Pick::OnDisable();
}

std::vector<CardPtr> CardPickPanel::GetPickedCards() const {
  return CardsOfSlots(pickedCards, static_cast<std::size_t>(GetNumberOfPickedCards()));
}

std::vector<CardPtr> CardPickPanel::GetPickedCardsForDraw(int handIndex) const {
  const auto& perHand = DrawPickData.DrawPickCards;
  // A hand number outside the saved data gives an empty list, as does a hand without a choice.
  if (handIndex < 0 || handIndex >= static_cast<int>(perHand.size())) return {};
  const auto& entries = perHand[static_cast<std::size_t>(handIndex)];
  // Counts the active entries and then reads that many from the front. With entries 0 and 1 active
  // the count is 2 and exactly those two become cards; this relies on the choice having no gaps.
  const auto active = static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [](const DrawPickCard& e) { return e.Active; }));
  std::vector<CardPtr> cards;
  for (std::size_t i = 0; i < active; ++i)
    cards.push_back(std::make_shared<Card>(static_cast<Card::Ranks>(entries[i].Rank),
                                           static_cast<Card::Suits>(entries[i].Suit)));
  return cards;
}

bool CardPickPanel::CardsPicked() const { return GetNumberOfPickedCards() > 0; }

int CardPickPanel::GetNumberOfPickedCards() const {
  return static_cast<int>(std::count_if(pickedCards.begin(), pickedCards.end(),
                                        [](const PickCard* slot) { return slot && slot->Set(); }));
}

void CardPickPanel::Reset() {
  // The silent setter avoids OnHandSelected, which would store and load hands in the middle of the
  // reset.
  if (handSelectionDropdown) handSelectionDropdown->SetValueWithoutNotify(0);
  drawHandIndex = 0;
  for (PickCard* slot : pickedCards)
    if (slot && slot->Set()) slot->SetCardBack();
  for (PickCard* card : selectionCards)
    if (card && !card->Set()) card->SetCardSprite();
  if (joker && joker->Object().ActiveSelf() && !joker->Set()) joker->SetCardSprite();
  for (auto& entries : DrawPickData.DrawPickCards)
    for (DrawPickCard& entry : entries) entry.Active = false;
}

void CardPickPanel::Open() {
  if (container) container->SetActive(true);
  ShowJokerForFamily();
  // Has to come before TakeMainHandCards, because it turns taken cards face up again.
  Reset();
  // Outside the hold phase the choice stays in the slots and no hand's draw is saved.
  if (!InHold()) return;
  TakeMainHandCards();
  // Gives every hand the same starting point, with empty slots and the dealt cards already taken,
  // so switching hands later loads a valid grid.
  for (int hand = 0; hand < static_cast<int>(DrawPickData.DrawPickCards.size()); ++hand)
    StoreDrawMap(hand);
}

void CardPickPanel::Close() {
  // Saves the hand on screen; the other hands were saved when the selector left them.
  if (InHold()) StoreDrawMap(drawHandIndex);
  if (container) container->SetActive(false);
}

void CardPickPanel::OnCardPressed(PickCard* card) {
  // A card showing its back is already taken, so a second press cannot pick it twice.
  if (!card || !card->Set()) return;
  const auto free = std::find_if(pickedCards.begin(), pickedCards.end(),
                                 [](const PickCard* slot) { return slot && !slot->Set(); });
  if (free == pickedCards.end()) return;
  (*free)->Initialise(card->Rank, card->Suit);
  card->SetCardBack();
  PlayClick();
  // Filling the last slot completes the choice. With five slots the fifth press closes the panel,
  // which in the hold phase also stores the draw.
  if (free + 1 == pickedCards.end()) Close();
}

void CardPickPanel::OnHandSelected(int hand) {
  // The hand being left is stored under the old index before that index changes; the other order
  // would write its cards over the new hand's choice.
  StoreDrawMap(drawHandIndex);
  drawHandIndex = hand;
  LoadDrawMap(hand);
}

void CardPickPanel::StoreDrawMap(int hand) {
  if (hand < 0 || hand >= static_cast<int>(DrawPickData.DrawPickCards.size())) return;
  auto& slots = DrawPickData.DrawPickCards[static_cast<std::size_t>(hand)];
  // Bounded by both lists, so neither is read past its end if their sizes differ.
  for (std::size_t i = 0; i < slots.size() && i < pickedCards.size(); ++i)
    if (pickedCards[i]) slots[i] = Snapshot(*pickedCards[i]);
  auto& selection = DrawPickData.DrawSelectionCards[static_cast<std::size_t>(hand)];
  for (std::size_t i = 0; i < selection.size() && i < selectionCards.size(); ++i)
    selection[i] = Snapshot(*selectionCards[i]);
}

void CardPickPanel::LoadDrawMap(int hand) {
  if (hand < 0 || hand >= static_cast<int>(DrawPickData.DrawPickCards.size())) return;
  const auto& slots = DrawPickData.DrawPickCards[static_cast<std::size_t>(hand)];
  for (std::size_t i = 0; i < slots.size() && i < pickedCards.size(); ++i)
    if (pickedCards[i]) Restore(*pickedCards[i], slots[i]);
  const auto& selection = DrawPickData.DrawSelectionCards[static_cast<std::size_t>(hand)];
  for (std::size_t i = 0; i < selection.size() && i < selectionCards.size(); ++i)
    Restore(*selectionCards[i], selection[i]);
}

void CardPickPanel::BuildSelectionCards() {
  selectionCards.clear();
  if (!cardTemplate) return;
  const Pack pack(false);
  for (const CardPtr& card : pack.Cards()) {
    const auto row = std::find(suitOrder.begin(), suitOrder.end(), card->Suit);
    // A suit's position in suitOrder is its row number, so the third suit goes to cardRows[2]. A
    // suit that is not listed gets suitOrder.size() and is caught by the check below.
    const auto rowIndex = static_cast<std::size_t>(row - suitOrder.begin());
    if (row == suitOrder.end() || rowIndex >= cardRows.size() || !cardRows[rowIndex]) {
      LogManager::LogError("Suit not defined " + std::string(Card::SuitName(card->Suit)));
      continue;
    }
    engine::SceneObject& copy = engine::Instantiate(*cardTemplate, cardRows[rowIndex]);
    // Named after its card, so a script or a tester can find it.
    copy.SetName("Pick " + card->ToString());
    copy.SetActive(true);
    PickCard* pickCard = copy.GetComponent<PickCard>();
    if (!pickCard) continue;
    pickCard->Initialise(card->Rank, card->Suit);
    if (pickCard->btn)
      bindings_.push_back(pickCard->btn->onClick.Subscribe([this, pickCard] { OnCardPressed(pickCard); }));
    selectionCards.push_back(pickCard);
  }
}

void CardPickPanel::FillHandSelector(int hands) {
  if (!handSelectionDropdown) return;
  handSelectionDropdown->ClearOptions();
  std::vector<std::string> entries;
  for (int hand = 1; hand <= hands; ++hand) entries.push_back("Hand " + std::to_string(hand));
  handSelectionDropdown->AddOptions(entries);
}

void CardPickPanel::BindOpenButton() {
  if (!pickButton) pickButton = FindPickButton(Object());
  if (!pickButton) return;
  pickButton->Object().SetActive(true);
  if (auto* button = pickButton->Object().GetComponent<engine::Button>())
    bindings_.push_back(button->onClick.Subscribe([this] { Open(); }));
}

void CardPickPanel::ShowJokerForFamily() {
  // The family is looked up on each opening, so a paytable loaded since the last one takes effect.
  // Having a configuration but no active paytable counts as a family without a joker.
  const PaytableController* controller = PaytableController::Instance();
  // Without an active configuration the joker keeps its state.
  if (!controller || !controller->ActiveConfig()) return;
  const Paytable* paytable = controller->ActivePaytable();
  const bool jokerFamily = paytable && Paytable::HasJokerFamily(paytable->family);
  if (!jokerFamily) {
    if (joker) joker->Object().SetActive(false);
    return;
  }
  if (!joker) {
    LogManager::LogError(
        "There is no joker card set in the pick screen and you are in a Joker Poker game variant.");
    return;
  }
  joker->Object().SetActive(true);
  // Sets rank and suit again, which also turns a joker taken earlier face up.
  joker->Initialise(Card::Joker, Card::Spades);
}

// Marks the first hand's dealt cards as taken so that they cannot be chosen for a draw as well.
// Empty positions in the hand are skipped.
void CardPickPanel::TakeMainHandCards() {
  const Dealer* dealer = Dealer::_instance();
  if (!dealer || dealer->hands.empty() || !dealer->hands.front()) return;
  for (const CardPtr& dealt : dealer->hands.front()->Cards) {
    if (!dealt) continue;
    for (PickCard* card : selectionCards)
      if (card && card->Rank == dealt->Rank && card->Suit == dealt->Suit) card->SetCardBack();
    // The joker is not part of selectionCards, so the loop above cannot reach it.
    if (joker && dealt->IsJoker()) joker->SetCardBack();
  }
}

// Idle and hold each begin with a clean panel, so picks made before the deal are gone once hold
// begins, and saved draws last until the next idle. Other states leave the choices alone.
void CardPickPanel::OnStateBegins(State* state) {
  if (dynamic_cast<Idle*>(state)) {
    Reset();
    ShowHandSelector(false);
  } else if (dynamic_cast<Hold*>(state)) {
    Reset();
    ShowHandSelector(true);
  }
}

void CardPickPanel::ShowHandSelector(bool shown) {
  if (handSelectionDropdown) handSelectionDropdown->Object().SetActive(shown);
}

// Asks the state machine directly; without a machine the answer is no.
bool CardPickPanel::InHold() {
  const StateManager* machine = StateManager::_instance();
  return machine && dynamic_cast<Hold*>(machine->ActiveState()) != nullptr;
}

void CardPickPanel::PlayClick() {
  if (AppAudio* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

}  // namespace Pick
