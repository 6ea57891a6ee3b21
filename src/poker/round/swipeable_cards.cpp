/*
 * Turns presses and drags over the card slots into hold toggles. The listening routine marks a
 * press and re-arms the slots on release, while NotifyHoldStateChange flips one slot's hold and
 * disarms it. StateChangeValid and Holds run parallel to cards and get their size in Awake, so
 * cards has to be filled before that. The sprite and enabling calls forward to the slot and do
 * nothing for an index without one.
 */
#include "poker/round/swipeable_cards.h"

#include <algorithm>

#include "engine/event_system.h"
#include "poker/round/card_input_area.h"

void SwipeableCards::Awake() {
  const size_t count = cards.size();
  StateChangeValid.assign(count, true);
  SwipingEnabled = false;
  for (size_t i = 0; i < count; ++i) {
    // An empty entry keeps its place: with cards {a, null, b}, b still gets Index 2.
    if (!cards[i]) continue;
    cards[i]->Index = static_cast<int>(i);
    cards[i]->Controller = this;
  }
  Holds.assign(count, false);
}

void SwipeableCards::SetSwipingEnabled(bool enable) {
  ClickState = false;
  SwipingEnabled = enable;
  if (enable) {
    // One listener at a time, however often holding is switched on.
    if (!listening_.Running()) listening_ = StartRoutine(ListenForInput(), "ListenForInput");
  } else {
    // Clears the flags without raising onHoldStateChanged, so subscribers are not told.
    ResetHoldStates();
  }
}

engine::Routine SwipeableCards::ListenForInput() {
  while (SwipingEnabled) {
    const engine::EventSystem& input = engine::EventSystem::Current();
    if (input.PressedThisFrame()) ClickState = true;
    // Tested after the press, so a press and release within one frame leave ClickState false.
    if (input.ReleasedThisFrame()) {
      ClickState = false;
      ResetStateChangeValidity();
    }
    co_await engine::NextFrame();
  }
}

bool SwipeableCards::CanChangeHoldState(int index) const {
  return index >= 0 && index < static_cast<int>(StateChangeValid.size()) &&
         StateChangeValid[static_cast<size_t>(index)];
}

// StateChangeValid is not tested here. A caller has to ask CanChangeHoldState first, or a second
// call within the same press flips the hold back.
void SwipeableCards::NotifyHoldStateChange(int index) {
  if (index < 0 || index >= static_cast<int>(Holds.size()) ||
      index >= static_cast<int>(StateChangeValid.size()))
    return;
  const auto slot = static_cast<size_t>(index);
  // Both flags are written before the event, so a handler already sees the new hold and a disarmed
  // slot.
  StateChangeValid[slot] = false;
  Holds[slot] = !Holds[slot];
  onHoldStateChanged.Raise(index, Holds[slot]);
}

void SwipeableCards::ResetHoldStates() { std::fill(Holds.begin(), Holds.end(), false); }

void SwipeableCards::ResetStateChangeValidity() {
  std::fill(StateChangeValid.begin(), StateChangeValid.end(), true);
}

CardInputArea* SwipeableCards::Slot(int index) const {
  if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
  return cards[static_cast<size_t>(index)];
}

void SwipeableCards::SetSpriteForCard(int index, std::shared_ptr<const engine::Sprite> sprite) {
  if (CardInputArea* slot = Slot(index)) slot->SetSprite(std::move(sprite));
}

void SwipeableCards::SetCardBack(int index) {
  if (CardInputArea* slot = Slot(index)) slot->SetCardBackSprite();
}

void SwipeableCards::SetCardBacks() {
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) SetCardBack(i);
}

void SwipeableCards::SetCardInputEnabled(int index, bool enable) {
  SetCardEnabled(index, enable);
  if (CardInputArea* slot = Slot(index)) slot->SetEnabled(enable);
}

void SwipeableCards::SetCardEnabled(int index, bool enable) {
  CardInputArea* slot = Slot(index);
  if (!slot) return;
  if (enable)
    slot->Enable();
  else
    slot->Disable();
}
