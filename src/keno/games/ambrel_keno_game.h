#pragma once

#include "engine/event.h"
#include "keno/engine/keno_game.h"
#include "keno/games/ambrel_bonus_game.h"

namespace engine {
class SceneObject;
}

// The single-card title with the scarab: the last number of a paid game is the scarab, and a
// winning card that picked it plays NumberBonusRounds free draws at multiplier 2. The bonus is
// decided and paid with the paid game when its draw begins; the rounds show it.
class AmbrelKenoGame : public AmbrelBonusGame<KenoGame> {
public:
  static constexpr int BonusMultiplier = 2;

  // Raised with the card's hit count in the triggering game.
  static inline engine::Event<int> OnBonusStart;
  static inline engine::Event<> OnBonusEnd;

  // The running keno game when it is this title, else none.
  static AmbrelKenoGame* Instance();

  int BonusRoundsRemaining = 0;
  // Scene data: shown from the trigger until the doors have opened after the last round.
  engine::SceneObject* rayCastBlockingCanvas = nullptr;

  bool IsBonusRound() const override { return BonusRoundsRemaining > 0; }

  // A paid game's draw also decides the bonus it triggers.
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
  void ShowBlocker(bool shown);
  void DecideBonusOfPaidGame();
};
