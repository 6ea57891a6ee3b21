/*
 * Sends the current bets to the rows and headings, as one bet or as a low and high pair.
 */
#include "poker/round/split_side_cat_controller.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "poker/round/bet_manager.h"
#include "poker/round/split_side_cat.h"
#include "poker/round/split_side_cat_bet_header.h"

void SplitSideCatController::BuildSideCats(const SideCatConfigs::GameTypeConfiguration& config) {
  SideCatController::BuildSideCats(config);
  for (SplitSideCatBetHeader* header : betHeaders)
    if (header) header->Object().SetActive(true);
}

void SplitSideCatController::OnBetChanged() {
  // Without rows, a bet manager or hands, the headings keep their last numbers. The check also
  // makes the later front() valid.
  if (sideCats.empty()) return;
  const BetManager* bets = BetManager::_instance();
  if (!bets || bets->Bets.empty()) return;
  const std::int32_t bet = bets->GetBetForHand(0);
  const bool split = bets->IsBetSplit(false);
  // Hand 0 is taken as the high bet and the first different bet as the low one, so {3,3,1,1} gives
  // 3 and 1. This relies on hand 0 holding the highest bet.
  const std::int32_t high = bets->Bets.front();
  std::int32_t low = high;
  if (split) {
    const auto other = std::find_if(bets->Bets.begin(), bets->Bets.end(),
                                    [high](std::int32_t b) { return b != high; });
    if (other != bets->Bets.end()) low = *other;
  }
  for (SideCat* row : sideCats) {
    auto* splitRow = dynamic_cast<SplitSideCat*>(row);
    if (!splitRow) {
      engine::Log::Error("SplitSideCatController: a row is not a SplitSideCat");
      continue;
    }
    // The split is tested first because hand 0 can be at the maximum while later hands are still
    // behind.
    if (split)
      splitRow->SetBet(low, high);
    else if (bet == bets->maximumBetPerHand)
      splitRow->SetMaxBet();
    else
      splitRow->SetBet(bet);
  }
  for (SplitSideCatBetHeader* header : betHeaders) {
    if (!header) continue;
    if (split)
      header->SetBet(low, high);
    else
      header->SetBet(bet);
  }
}
