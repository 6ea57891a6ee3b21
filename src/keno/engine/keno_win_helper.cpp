/*
 * Looks up the pay for picks and hits and multiplies it by the bet and a multiplier, through
 * RoundedProduct in each case so that numbers and texts round alike. The card overloads forward to
 * the ones that take picks and hits. The multiplier is the running game's and the table the
 * screen's, unless the caller passes its own.
 */
#include "keno/engine/keno_win_helper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "keno/engine/keno_card.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_paytable.h"
#include "shell/log_manager.h"

namespace {

// Logs on each call that finds no table; the win methods return before this lookup when there are
// no hits or no bet.
const KenoPaytable* ActiveTable() {
  const KenoPaytable* table = KenoGameConfig::ActivePaytable();
  if (!table) LogManager::LogError("No keno paytable on this screen; the win is 0");
  return table;
}

}  // namespace

int KenoWinHelper::GameMultiplier() {
  const KenoGame* game = KenoGame::Instance();
  return game ? game->Multiplier() : 1;
}

int KenoWinHelper::RoundedProduct(long long bet, long long pay, long long multiplier) {
  // The factors are small, but a title's multiplier is not bounded here.
  long long product = 0;
  // An overflow becomes the 64-bit limit with the sign of the true product: one or three negative
  // factors give the minimum, none or two the maximum.
  if (__builtin_mul_overflow(bet, pay, &product) || __builtin_mul_overflow(product, multiplier, &product))
    product = ((bet < 0) != (pay < 0)) != (multiplier < 0) ? std::numeric_limits<long long>::min()
                                                        : std::numeric_limits<long long>::max();
  const float rounded = static_cast<float>(product);
  constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
  // The clamp comes before the cast, because converting a float outside the int range is
  // undefined. A product of 16777217 comes out as 16777216, and 3000000000 as 2147483520.
  return static_cast<int>(std::clamp(rounded, -kMax, kMax));
}

int KenoWinHelper::CalculateWinnings(const KenoCard& card, int bet) {
  return CalculateWinnings(card.Picked(), card.Hits(), bet);
}

int KenoWinHelper::CalculateWinnings(int picks, int hits, int bet) {
  if (hits == 0 || bet == 0) return 0;
  const KenoPaytable* table = ActiveTable();
  if (!table) return 0;
  return RoundedProduct(bet, table->PayFor(picks, hits), GameMultiplier());
}

int KenoWinHelper::CalculateWinnings(const KenoCard& card, int bet, int multiplier) {
  return CalculateWinnings(card.Picked(), card.Hits(), bet, multiplier);
}

int KenoWinHelper::CalculateWinnings(int picks, int hits, int bet, int multiplier) {
  if (hits == 0 || bet == 0) return 0;
  const KenoPaytable* table = ActiveTable();
  if (!table) return 0;
  return RoundedProduct(bet, table->PayFor(picks, hits), multiplier);
}

int KenoWinHelper::CalculateWinningsFromPaytable(int picks, int hits, int bet, const KenoPaytable& table) {
  if (hits == 0 || bet == 0) return 0;
  return RoundedProduct(bet, table.PayFor(picks, hits), GameMultiplier());
}

std::string KenoWinHelper::CalculateWinningsText(const KenoCard& card, int bet) {
  return CalculateWinningsText(card.Picked(), card.Hits(), bet);
}

// A bet of 5 with a pay of 3 reads "15" at multiplier 1 and "15 X 4 = 60" at 4; with no hits it
// reads "0 * 4".
std::string KenoWinHelper::CalculateWinningsText(int picks, int hits, int bet) {
  const int multiplier = GameMultiplier();
  if (hits == 0 || bet == 0) return "0 * " + std::to_string(multiplier);
  const KenoPaytable* table = ActiveTable();
  const int pay = table ? table->PayFor(picks, hits) : 0;
  const int base = RoundedProduct(bet, pay, 1);
  if (multiplier == 1) return std::to_string(base);
  return std::to_string(base) + fmt::format(" X {0} = {1}", multiplier, RoundedProduct(pay, bet, multiplier));
}
