/*
 * Holds the deal and the draw open until the reels land: both overrides run SpinTemplate before
 * the base step, and it waits for the spinStop subscription to set stopped_.
 */
#include "poker/games/reels/reel_template_dealer.h"

#include <algorithm>

#include "poker/games/reels/st_reels_manager.h"
#include "poker/games/reels/st_slot_system_manager.h"

void ReelTemplateDealer::Start() {
  Dealer::Start();
  spinStop_ = STReelsManager::spinStop.Subscribe([this] { stopped_ = true; });
  if (STReelsManager* reels = STReelsManager::GetInstance()) reels->InitializeReels();
}

engine::Routine ReelTemplateDealer::SpinTemplate() {
  STSlotSystemManager* system = STSlotSystemManager::GetInstance();
  STReelsManager* reels = STReelsManager::GetInstance();
  if (!system || !reels) co_return;
  // Negative bets become 0 before the unsigned cast, and the hand count caps the rest.
  const auto betHands = std::min<std::size_t>(static_cast<std::size_t>(std::max(HandsBet(), 0)), hands.size());
  system->SetSymbolMap({hands.begin(), hands.begin() + static_cast<std::ptrdiff_t>(betHands)});
  // Cleared before the spin starts: the last spin left it true, and clearing it later could lose a
  // stop and wait forever.
  stopped_ = false;
  reels->SpinReels();
  co_await engine::Until([this] { return stopped_; });
  // A hand out of play shows no cards.
  for (std::size_t h = betHands; h < hands.size(); ++h)
    for (int card = 0; card < static_cast<int>(reels->reels.size()); ++card) reels->SetCardBack(static_cast<int>(h), card);
}

engine::Routine ReelTemplateDealer::AfterDealWait() {
  co_await SpinTemplate();
  co_await Dealer::AfterDealWait();
}

engine::Routine ReelTemplateDealer::OnDrawComplete() {
  co_await SpinTemplate();
  co_await Dealer::OnDrawComplete();
}
