/*
 * Plays the sounds of a poker round through AudioSourcePool, taking fixed clips from its own
 * fields and the rest from strategy components looked up in Awake. The roll-up spans time:
 * PlayRollup starts a looping clip in a routine and keeps its handle in rollupRoutine.
 * FinishRollup ends it, called either by that routine when its time is up or from outside to skip
 * ahead.
 */
#include "poker/round/game_audio.h"

#include "engine/scene_object.h"
#include "poker/round/bet_audio_strategy.h"
#include "poker/round/fast_draw_strategy.h"
#include "poker/round/hand_eval_audio_strategy.h"
#include "services/gameserver/contest_controller.h"

void GameAudio::Awake() {
  AudioControllerOf<GameAudio>::Awake();
  handEvalStrategy = GetComponent<HandEvalAudioStrategy>();
  betStrategy = GetComponent<BetAudioStrategy>();
  fastDrawStrategy = GetComponent<FastDrawStrategy>();
}

void GameAudio::DealCard() { AudioSourcePool::PlayClip(dealCard); }
void GameAudio::PlayHold() { AudioSourcePool::PlayClip(hold); }
void GameAudio::PlayDealtWinningHand() { AudioSourcePool::PlayClip(dealtWinningHand); }
void GameAudio::PlayLooser() { AudioSourcePool::PlayClip(looser); }
void GameAudio::PlayTopAward() { AudioSourcePool::PlayClip(topAward); }

void GameAudio::HandEvaluates(std::int32_t index, EvalType eval) {
  if (handEvalStrategy) AudioSourcePool::PlayClip(handEvalStrategy->GetClip(index, eval));
}

void GameAudio::PlayClipForBet(std::int32_t bet) {
  if (betStrategy) AudioSourcePool::PlayClip(betStrategy->GetClipFor(bet, false));
}

void GameAudio::OnBetChanged(std::int32_t bet) {
  if (ContestController::InContest()) return;
  PlayClipForBet(bet);
}

void GameAudio::PlayClipForHands(std::int32_t hands) {
  if (betStrategy) AudioSourcePool::PlayClip(betStrategy->GetHandClipFor(hands));
}

void GameAudio::BetMax() {
  if (betStrategy) AudioSourcePool::PlayClip(betStrategy->betMax);
}

bool GameAudio::IsPlayingBetMax() const {
  return betStrategy && AudioSourcePool::IsPlaying(betStrategy->betMax);
}

void GameAudio::TurboDraw(std::int32_t cardsToDraw, std::int32_t selectedHands) {
  if (fastDrawStrategy) fastDrawStrategy->PlayFastDraw(cardsToDraw, selectedHands);
}

void GameAudio::PlayRollup(float seconds) {
  // A call made during a roll-up is dropped, so it neither restarts the clip nor extends the
  // running time.
  if (rollupRoutine.Running()) return;
  rollupRoutine = StartRoutine(RollupRoutine(seconds), "Rollup");
}

engine::Routine GameAudio::RollupRoutine(float seconds) {
  AudioSourcePool::PlayClip(rollup, true);
  co_await engine::Seconds(seconds);
  FinishRollup();
}

void GameAudio::FinishRollup() {
  // Clear the handle before stopping: stopping may be this routine stopping itself.
  engine::RoutineHandle running = std::exchange(rollupRoutine, engine::RoutineHandle{});
  // After an early finish the routine must not wake up later, or it would call FinishRollup again
  // and play the completion clip twice.
  if (running.Running()) StopRoutine(running);
  AudioSourcePool::StopClipIfPlaying(rollup);
  // The completion clip is played even if no roll-up was running.
  AudioSourcePool::PlayClip(rollupComplete);
}

engine::Routine GameAudio::PlayLumbreck() {
  AudioSourcePool::PlayClip(lumbreck);
  // Without a clip there is no length to wait for, so the routine ends at once.
  if (lumbreck) co_await engine::Seconds(lumbreck->length);
}
