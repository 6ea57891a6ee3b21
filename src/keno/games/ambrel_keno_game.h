#pragma once

#include <cstdint>

#include "engine/event.h"
#include "engine/routine.h"
#include "keno/engine/keno_game.h"

namespace engine {
class SceneObject;
}

// The single-card title with the scarab: the last number of a paid game is the scarab, and a
// winning card that picked it plays NumberBonusRounds free draws at multiplier 2. Each win is
// added to the balance as it is won (the paid game's at the trigger, each round's at its end), so
// a kill loses none of them; the final roll-up only counts the sum up. Main thread only.
class AmbrelKenoGame : public KenoGame {
public:
  static constexpr int NumberBonusRounds = 12;
  static constexpr int BonusMultiplier = 2;
  static constexpr float BonusRoundDelay = 1.0f;

  // Raised with the card's hit count in the triggering game.
  static inline engine::Event<int> OnBonusStart;
  static inline engine::Event<> OnBonusEnd;

  // The running keno game when it is this title, else none.
  static AmbrelKenoGame* Instance();

  int BonusTotalWinnings = 0;
  int BonusRoundsRemaining = 0;
  int StandardWinnings = 0;
  bool WasBonusRound = false;
  bool ShouldRunBonusState = false;
  // Scene data: shown from the trigger until the doors have opened after the last round.
  engine::SceneObject* rayCastBlockingCanvas = nullptr;

  bool IsBonusRound() const override { return BonusRoundsRemaining > 0; }
  // Paid to the balance already and not yet counted up on the screen.
  std::int64_t PaidNotCountedUp() const { return paidNotCountedUp_; }

  void StartDraw() override;
  void OnDrawAnimationsComplete() override;

  void OnStandardRoundComplete();
  void BeginBonusRounds();
  void OnBonusRoundComplete();
  void OnAllBonusRoundsComplete();
  // The doors have closed on the introduction: the board and screen change to the bonus.
  void OnBonusBegin();
  // Logs the game and ends the bonus's bookkeeping; the combined win to count up, read first.
  int OnFinalRollupComplete();

private:
  engine::Routine DelayBeforeNextBonusRound();
  void ShowBlocker(bool shown);
  void PayNow(int credits);

  std::int64_t paidNotCountedUp_ = 0;
};
