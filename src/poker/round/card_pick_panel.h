#pragma once

#include <cstdint>
#include <vector>

#include "engine/event.h"
#include "poker/core/card.h"
#include "poker/round/pick.h"

namespace engine {
class Button;
class Dropdown;
class SceneObject;
}  // namespace engine
class PickButton;
class State;

namespace Pick {

class PickCard;

// The developer panel that fixes the next cards: before the deal the main hand's cards, in the
// hold phase each hand's drawn cards. Choices apply to the next deal or the current round's draw
// only; every opening starts from a clean panel. Main thread only.
class CardPickPanel : public ::Pick::Pick {
public:
  struct DrawPickCard {
    std::int32_t Rank = 0;
    std::int32_t Suit = 0;
    bool Active = false;
  };
  // Each hand's saved draw choice: the chosen slots and the selectable cards' state.
  struct DrawPick {
    std::vector<std::vector<DrawPickCard>> DrawSelectionCards;
    std::vector<std::vector<DrawPickCard>> DrawPickCards;
  };

  // Scene data, not owned.
  engine::SceneObject* container = nullptr;
  // One row per entry of suitOrder.
  std::vector<engine::SceneObject*> cardRows;
  std::vector<Card::Suits> suitOrder{Card::Spades, Card::Clubs, Card::Hearts, Card::Diamonds};
  // Copied once per card of the pack; must carry a PickCard.
  engine::SceneObject* cardTemplate = nullptr;
  // Built at set-up in code order.
  std::vector<PickCard*> selectionCards;
  // Filled from the first.
  std::vector<PickCard*> pickedCards;
  // Optional extra selectable card, offered in joker families.
  PickCard* joker = nullptr;
  engine::Button* resetBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Dropdown* handSelectionDropdown = nullptr;
  // Found in the scene, inactive or not, when not set.
  PickButton* pickButton = nullptr;
  // The hand whose draw is being edited.
  std::int32_t drawHandIndex = 0;
  DrawPick DrawPickData;

  // Binds the reset and close buttons and hides the panel.
  void Awake() override;
  // Builds the selectable cards and the hand selector for the dealer's hands.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  std::vector<CardPtr> GetPickedCards() const override;
  std::vector<CardPtr> GetPickedCardsForDraw(int handIndex) const override;
  bool CardsPicked() const;
  int GetNumberOfPickedCards() const;

  // Empties the chosen slots, returns every taken card and forgets every hand's draw choice.
  virtual void Reset();

  void Open();
  void Close();
  void OnCardPressed(PickCard* card);
  void OnHandSelected(int hand);
  void StoreDrawMap(int hand);
  void LoadDrawMap(int hand);

private:
  void BuildSelectionCards();
  void FillHandSelector(int hands);
  void BindOpenButton();
  void ShowJokerForFamily();
  void TakeMainHandCards();
  void OnStateBegins(State* state);
  void ShowHandSelector(bool shown);
  static bool InHold();
  static void PlayClick();

  std::vector<engine::Subscription> bindings_;
  engine::Subscription stateBegins_;
};

}  // namespace Pick
