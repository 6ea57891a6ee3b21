#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "poker/core/eval_type.h"
#include "poker/games/reels/wheel_weights.h"

namespace engine {
class RectTransform;
}
namespace Hands {
class Hand;
}
class Dealer;
class PellmireFlash;
class PellmireHandInterface;
class PellmireWheel;
class State;

// The wheel poker screen's bonus round: a hand that ends its draw with four of a kind at the
// maximum bet waits for a wheel spin whose prize joins its win. The dealer's draw waits while
// BonusRoundActive is set; the manager clears it when the spin sequence has ended. The prizes are
// drawn with the draw's cards, so the round pays them with the hands; a spin turns to its hand's
// drawn segment. One per screen, published while enabled. Main thread only.
class PellmireBonusManager : public engine::Component {
public:
  // Seconds between the panel arriving and the wheel turning, and that the panel stays after it stops.
  static constexpr float WheelPreSpinDelay = 1.0f;
  static constexpr float WheelPostSpinDelay = 2.0f;
  static constexpr float PanelSlideSeconds = 2.0f;

  // Scene data, not owned.
  PellmireWheel* wheel = nullptr;
  // The panel that holds the wheel and slides into view; the target's anchored y is where it shows.
  engine::RectTransform* bonusContainer = nullptr;
  engine::RectTransform* bonusContainerYTarget = nullptr;
  std::vector<PellmireFlash*> bonusPrompts;

  static PellmireBonusManager* _instance() { return instance_; }
  static inline bool wheelSpinning = false;
  // A hand waits for or runs its spin.
  static inline bool BonusRoundActive = false;

  // The maximum is bet.
  static bool BonusEnabled();
  // Four cards of one rank among the hand's dealt cards; the paytable's wild cards are not wild
  // here, and a slot not yet dealt counts for nothing.
  static bool HandActivatesBonus(const Hands::Hand& hand);
  // Whether a pay-category row of the active paytable can start the wheel.
  static bool IsPotentialBonusEval(EvalType eval);
  static void ResetForTests();

  int CurrentSpinHandIndex() const { return currentSpinHandIndex_; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  virtual void OnSpinButtonPressed(int index);
  virtual void SpinWheel(int index);
  virtual void OnSpinComplete();

  // Hand index waits for its spin: its button and the prompts show, the idle loop plays.
  void ActivateBonusRound(int index);
  // Every spin button's click: the pending hand's spin.
  void OnSpinButtonPressed();
  void OnSpinStart();
  // The hand's view when it is a wheel poker hand view; null otherwise.
  PellmireHandInterface* GetHandInterface(int index) const;
  void SetBonusPromptsEnabled(bool enabled);

  // Draws the segment of every bet hand that will win a spin, in hand order; called once the
  // draw's cards are decided.
  void DecideSpins(const Dealer& dealer);
  // Draws the hand's segment when the draw did not.
  void DecideSpin(int index);
  // The prizes drawn and not yet on their hands.
  std::int32_t UndeliveredWheelWins() const;
  // Forgets the round's drawn prizes (the next deal).
  void ClearDecidedSpins() { decided_.clear(); }

protected:
  // The hand's drawn segment, taken off the list of undelivered prizes; drawn now when the
  // draw did not.
  std::optional<WheelSegmentInfo> TakeSegment(int index);
  // Puts the prize on the hand through the dealer.
  static void DeliverWheelWin(int index, int win);
  // The wheel back at rest and the draw free to go on.
  void EndBonusRound();

private:
  std::optional<WheelSegmentInfo> DrawSegment() const;
  void SlideContainerOut();

  static inline PellmireBonusManager* instance_ = nullptr;
  int currentSpinHandIndex_ = 0;
  std::map<int, WheelSegmentInfo> decided_;
  engine::Subscription spinStart_;
  engine::Subscription spinComplete_;
};

// The portrait layout's manager: no sliding panel; the wheel turns at once and idles slowly
// whenever the Idle or Rollup state begins.
class PellmireBonusManager_Portrait : public PellmireBonusManager {
public:
  bool isSpinning = false;

  // The live portrait manager's flag; the static wheelSpinning without one.
  static bool IsSpinning();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnSpinButtonPressed(int index) override;
  void SpinWheel(int index) override;
  void OnSpinComplete() override;

  void SetWheelIdle(bool doIdle);
  void OnStateBegan(State* state);

private:
  engine::Routine OnSpinComplete_Yielded();
  engine::Routine ShowWinAfterWheel(int index, WheelSegmentInfo winningSegment);

  engine::Subscription stateBegins_;
};
