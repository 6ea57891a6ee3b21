#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"
#include "poker/games/multihand/glm_round.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/draw.h"
#include "poker/round/hand.h"
#include "poker/round/rollup.h"

// The hundred-hand dealer: the main hand is dealt and drawn card by card at a third of the
// base pace, its deal is copied to every bet hand, and each other hand is filled whole from its
// own pack on the draw. The mini hands are created a frame after the screen starts, so hands and
// bets are set up only once every hand slot is filled and no scene load runs.
class CorlithDealer : public Dealer {
public:
  using OnDrawnHandHandler = engine::Event<int>;
  // Raised with the hand index after each drawn hand has been evaluated.
  static inline OnDrawnHandHandler OnDrawnHand;
  // While the tutorial is on, the cards it scripts for a hand by index; empty otherwise.
  static inline std::function<std::vector<CardPtr>(int handIndex)> TutorialCards;

  bool handSetupComplete = false;
  // Times the time between cards that the draw waits after each mini hand.
  float smallHandsDrawSpeed = 4.0f;

  // Starts the hands' and the bets' set-up side by side.
  void Start() override;
  engine::Routine SetupBetsAfterLoaded() override;
  engine::Routine DealHands() override;
  engine::Routine DrawHands() override;
  engine::Routine DrawHand(Hands::Hand* hand) override;
  // The draw's forced cards for the hand: the tutorial's while it runs, else the card-pick tool's.
  std::vector<CardPtr> PicksForDraw(const Hands::Hand& hand) const override;
  void OnHandDrawn(Hands::Hand* hand) override;
  bool PlayDrawCardSound() const override;
  virtual engine::Routine SetupHandsAfterLoaded();

  // A mini hand: every unheld position of the main hand at once.
  engine::Routine DrawWholeHand(Hands::Hand* hand);
  static void OnDrawnHandWrapper(int index);

  // Every slot of hands holds a hand.
  bool AllHandsPresent() const;

protected:
  // The wait after a drawn hand before the next: none for a mini hand in turbo or instant mode.
  bool WaitsForHand(int index) const;
  // The panel's turbo speed, read once a frame: the speed is a stored setting and a draw asks
  // for it for every one of its hands.
  bool Turbo() const;

private:
  mutable std::int64_t turboFrame_ = -1;
  mutable bool turbo_ = false;
};

// The hand of every hundred-hand screen.
class CorlithHand : public Hands::Hand {};

// Opens at the maximum bet on every hand (outside the tutorial); the ten-hands button steps to
// the next multiple of ten, never past the screen's hands, then back to one.
class CorlithHandsBetManager : public GLMHandsBetManager {
public:
  void Initialise() override;
  void IncrementTenHandsBet() override;
  void StartAtBetMax();
};

class CorlithDeal : public States::Deal {
public:
  void OnStart() override;
};

class CorlithDraw : public States::Draw {
public:
  void OnStart() override;
};

class CorlithRollup : public States::Rollup {
public:
  void OnStart() override;
};
