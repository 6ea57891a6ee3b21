/*
 * Keeps the bet as three numbers, the hands in play, the bet per hand and the bonus per hand, and
 * derives the per-hand arrays from them. Each operation changes the numbers first and then calls
 * UpdateBets, which rebuilds the arrays and raises one change event, so listeners find both in
 * step. Clips are played after that, from the new values.
 */
#include "poker/round/hands_bet_manager.h"

#include <algorithm>

#include "poker/round/game_audio.h"
#include "poker/round/state_manager.h"

HandsBetManager* HandsBetManager::_instance() {
  return dynamic_cast<HandsBetManager*>(BetManager::_instance());
}

void HandsBetManager::UpdateBets() {
  const std::int32_t hands = NumHands();
  Bets.assign(static_cast<size_t>(hands), 0);
  BonusBets.assign(static_cast<size_t>(hands), 0);
  // Hands past the count keep their 0. Testing both bounds keeps the writes inside the arrays even
  // if HandsBet exceeds the number of hands.
  for (std::int32_t i = 0; i < hands && i < HandsBet; ++i) {
    Bets[static_cast<size_t>(i)] = BetPerHand;
    BonusBets[static_cast<size_t>(i)] = BonusBetPerHand;
  }
  onBetChanged.Raise();
}

void HandsBetManager::ResetBets() {
  BetPerHand = 1;
  HandsBet = 1;
  UpdateBets();
}

void HandsBetManager::Initialise() {
  ResetBets();
  if (InContest()) BetMax();
  Initialised = true;
}

void HandsBetManager::BetMax() {
  HandsBet = NumHands();
  BetPerHand = maximumBetPerHand;
  BonusBetPerHand = maximumBonusBetPerHand;
  UpdateBets();
  // Leaving the idle state reads the total bet, so the arrays must already hold the new one.
  if (betMaxAutoDeals && !InContest())
    if (StateManager* states = StateManager::_instance()) states->BeginNextState();
  UnlockBigBet();
}

void HandsBetManager::ZeroBets() {
  // Keeps the per-hand values in step with the arrays, which the base operations then build on.
  BetPerHand = 0;
  BonusBetPerHand = 0;
  UpdateBets();
}

void HandsBetManager::IncrementHandsBet() {
  const std::int32_t hands = NumHands();
  // Above 1 per hand the press brings in all hands at once. At 1 it adds a single hand and wraps,
  // so with ten hands 10 is followed by 1.
  if (BetPerHand > 1) {
    HandsBet = hands;
  } else {
    HandsBet = HandsBet + 1 > hands ? 1 : HandsBet + 1;
  }
  UpdateBets();
  PlayHandsClip();
}

void HandsBetManager::IncrementTenHandsBet() {
  // Moves to the next multiple of ten: with 25 hands the presses give 1, 10, 20, 25 and then 1
  // again.
  const std::int32_t hands = NumHands();
  // Clamped so the count never names hands the game does not have.
  HandsBet = HandsBet < hands ? std::min(HandsBet / 10 * 10 + 10, hands) : 1;
  UpdateBets();
  PlayHandsClip();
}

void HandsBetManager::IncrementBetPerHand() {
  // Adds one hand per press until all are in. Returning here avoids a second change event and
  // clip.
  if (HandsBet != NumHands()) {
    IncrementHandsBet();
    return;
  }
  if (BetPerHand < maximumBetPerHand) {
    ++BetPerHand;
  } else if (BetPerHand > maximumBetPerHand) {
    // Past the maximum (the scene lowered it): start the cycle again.
    BetPerHand = 1;
    BonusBetPerHand = 0;
  } else if (BonusBetPerHand != maximumBonusBetPerHand && maximumBonusBetPerHand > 0) {
    // With a maximum of 5 and a bonus of 2 the cycle is 1, 2, 3, 4, 5, 5 + 2, then 1 without the
    // bonus.
    BonusBetPerHand = maximumBonusBetPerHand;
  } else {
    BetPerHand = 1;
    BonusBetPerHand = 0;
  }
  UpdateBets();
  PlayBetClip(IsBetMax() ? 6 : BetPerHand);
}

void HandsBetManager::PlayHandsClip() const {
  if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->PlayClipForHands(HandsBet);
}

void HandsBetManager::PlayBetClip(std::int32_t bet) const {
  if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->PlayClipForBet(bet);
}
