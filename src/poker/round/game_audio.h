#pragma once

#include <cstdint>

#include "engine/routine.h"
#include "poker/core/eval_type.h"
#include "shell/audio_controller.h"
#include "shell/audio_source_pool.h"

class HandEvalAudioStrategy;
class BetAudioStrategy;
class FastDrawStrategy;

// The round sounds of one poker screen. Which clip fits an evaluation, a bet or a quick draw is
// left to the strategy components on the same object; a missing strategy or clip plays nothing.
// Game families derive their own controller from this one.
class GameAudio : public AudioControllerOf<GameAudio> {
public:
  // Scene data.
  AudioClipRef hold, topAward, dealtWinningHand, rollup, rollupComplete, dealCard, looser, lumbreck;

  // Registers, then finds the strategies on its own object (each may be absent).
  void Awake() override;

  virtual void DealCard();
  virtual void PlayHold();
  virtual void PlayDealtWinningHand();
  virtual void PlayLooser();
  virtual void HandEvaluates(std::int32_t index, EvalType eval);
  virtual void PlayTopAward();
  virtual void PlayClipForBet(std::int32_t bet);
  // As PlayClipForBet, silent while a contest runs.
  virtual void OnBetChanged(std::int32_t bet);
  virtual void PlayClipForHands(std::int32_t hands);
  virtual void BetMax();
  bool IsPlayingBetMax() const;
  virtual void TurboDraw(std::int32_t cardsToDraw, std::int32_t selectedHands);
  // Loops the roll-up clip for seconds, then FinishRollup; ignored while one is running.
  virtual void PlayRollup(float seconds);
  // Ends the roll-up loop (if any) and plays the completion clip once.
  virtual void FinishRollup();
  // Plays the clip and ends after its length, so a caller can wait for it.
  virtual engine::Routine PlayLumbreck();

  bool IsRollupRunning() const { return rollupRoutine.Running(); }
  HandEvalAudioStrategy* handEvalStrategy = nullptr;
  BetAudioStrategy* betStrategy = nullptr;
  FastDrawStrategy* fastDrawStrategy = nullptr;

protected:
  engine::Routine RollupRoutine(float seconds);
  engine::RoutineHandle rollupRoutine;
};
