#pragma once

#include "poker/round/state_manager.h"

// The double-up panel's own machine: WaitingForDeal, DoubleUp::States::Deal, WaitingForPick,
// Reveal, wrapping to WaitingForDeal. Leaves the main machine's instance alone and restarts
// from its first state each time the panel opens.
class DoubleUpStateManager : public StateManager {
public:
  static DoubleUpStateManager* _doubleUpInstance() { return doubleUpInstance_; }
  static void ResetDoubleUpInstance() { doubleUpInstance_ = nullptr; }

  void OnEnable() override;
  void OnDestroy() override;

protected:
  void PublishInstance() override { doubleUpInstance_ = this; }

private:
  static inline DoubleUpStateManager* doubleUpInstance_ = nullptr;
};
