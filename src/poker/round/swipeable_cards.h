#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "engine/sprite.h"

class CardInputArea;

// The tap-and-swipe hold input over a hand's card slots. Within one press a slot toggles at most
// once however often the pointer passes over it; releasing the pointer re-arms every slot.
// Main thread only.
class SwipeableCards : public engine::Component {
public:
  // (slot index, new held value)
  using HoldStateChangeHandler = engine::Event<int, bool>;

  HoldStateChangeHandler onHoldStateChanged;
  bool SwipingEnabled = false;
  std::vector<bool> StateChangeValid;
  // A press is in progress.
  bool ClickState = false;
  // Scene data, not owned; five for a poker hand.
  std::vector<CardInputArea*> cards;
  // The held state the input has toggled during the current hold phase.
  std::vector<bool> Holds;

  // Creation step: numbers the slots and points them at this controller.
  void Awake() override;

  // Enabling starts listening to the pointer; disabling clears Holds (the cards keep their
  // held flags).
  void SetSwipingEnabled(bool enable);
  // Once a frame while swiping is enabled: tracks presses and re-arms slots on release.
  engine::Routine ListenForInput();
  bool CanChangeHoldState(int index) const;
  // Flips the slot's hold, disarms it until release and raises onHoldStateChanged.
  void NotifyHoldStateChange(int index);
  void ResetHoldStates();
  void ResetStateChangeValidity();

  void SetSpriteForCard(int index, std::shared_ptr<const engine::Sprite> sprite);
  void SetCardBack(int index);
  void SetCardBacks();
  void SetCardEnabled(int index, bool enable);
  // As SetCardEnabled, and a disabled slot also ignores the pointer.
  void SetCardInputEnabled(int index, bool enable);

private:
  CardInputArea* Slot(int index) const;
  engine::RoutineHandle listening_;
};
