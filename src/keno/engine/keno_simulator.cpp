#include "keno/engine/keno_simulator.h"

#include <algorithm>

#include "keno/engine/keno_win_helper.h"

KenoSimulator::KenoSimulator(const KenoPaytable& table, int spots) : table_(table), spots_(spots) {
  game_.Cards = game_.BuildUnsavedCards(1);
  KenoCard& card = *game_.Cards.front();
  for (int number = 1; number <= spots; ++number) {
    KenoCard::KenoCardValue* value = card.GetBoardValue(number);
    value->SetPicked(true, true);
    marked_.push_back(value);
  }
  card.SetBet(1, false);
}

int KenoSimulator::PlayGame() {
  KenoCard& card = *game_.Cards.front();
  card.ClearLastGame();
  game_.StartDraw();
  for (const int number : game_.CurrentDrawBag) game_.OnDraw(number);
  lastHits_ = static_cast<int>(std::count_if(marked_.begin(), marked_.end(), [](const auto* value) { return value->IsHit; }));
  return KenoWinHelper::CalculateWinningsFromPaytable(spots_, lastHits_, card.Bet, table_);
}

KenoSimulator::Report KenoSimulator::Play(std::int64_t games) {
  Report report;
  report.hitCounts.assign(static_cast<std::size_t>(spots_) + 1, 0);
  const KenoCard& card = Card();
  for (std::int64_t g = 0; g < games; ++g) {
    const int win = PlayGame();
    ++report.games;
    report.totalBet += card.Bet;
    report.totalWon += win;
    ++report.hitCounts[static_cast<std::size_t>(lastHits_)];
  }
  return report;
}
