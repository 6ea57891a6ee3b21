/*
 * Plays video poker hands without a window and prints what was bet, won and returned. RunAutoplay
 * has the arguments parsed into AutoplayOptions, checks that the family has both a pay schedule
 * and a hold strategy, then seeds the random source and lets the dealer play game after game. The
 * bets and wins of each deal's hands are summed and the hands counted by evaluation, and
 * PrintReport writes the sums once at the end. A refused argument or family ends the run with exit
 * code 2 before a hand is dealt.
 */
#include "autoplay.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "autoplay_args.h"
#include "engine/random.h"
#include "poker/core/eval_type.h"
#include "poker/core/lite_poker_dealer.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_values.h"
#include "poker/core/stoplight_binding.h"

namespace {

constexpr int kUsageError = 2;

struct AutoplayOptions {
  Paytable::Family family = Paytable::F0SF0;
  std::int64_t hands = 1;
  std::int64_t games = 1;
  std::uint64_t seed = 0;
};

std::optional<AutoplayOptions> ParseAutoplay(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::fputs("tresmonte: --autoplay needs a family name, e.g. F0SF0\n", stderr);
    return std::nullopt;
  }
  AutoplayOptions options;
  const auto family = Paytable::ParseFamily(args.front());
  if (!family) {
    std::fprintf(stderr, "tresmonte: unknown family '%s'\n", args.front().c_str());
    return std::nullopt;
  }
  options.family = *family;
  const auto flags = ParseAutoplayFlags(args, 1, {"--hands", "--games"});
  if (!flags) return std::nullopt;
  options.hands = flags->CountOr("--hands", 1);
  options.games = flags->CountOr("--games", 1);
  options.seed = flags->seed;
  // ParseAutoplayFlags has already refused counts below 1, so only the upper bound is left to
  // check. It also keeps the later cast to int in range.
  if (options.hands > 100) {
    std::fputs("tresmonte: --hands is at most 100\n", stderr);
    return std::nullopt;
  }
  return options;
}

void PrintReport(const AutoplayOptions& options, std::int64_t totalBet, std::int64_t totalWon,
                 const std::map<EvalType, std::int64_t>& categories) {
  std::printf("family: %s\n", Paytable::GetFamilyName(options.family).c_str());
  std::printf("games: %lld\n", static_cast<long long>(options.games));
  std::printf("hands per game: %lld\n", static_cast<long long>(options.hands));
  std::printf("total bet: %lld\n", static_cast<long long>(totalBet));
  std::printf("total won: %lld\n", static_cast<long long>(totalWon));
  // With nothing bet the return is 0 instead of a division by zero. 200 bet and 190 won print
  // 0.950000.
  std::printf("return: %.6f\n", totalBet > 0 ? static_cast<double>(totalWon) / totalBet : 0.0);
  for (const auto& [eval, count] : categories)
    std::printf("%s: %lld\n", EvalTypeName(eval), static_cast<long long>(count));
}

}  // namespace

int RunAutoplay(const std::vector<std::string>& args) {
  const std::optional<AutoplayOptions> options = ParseAutoplay(args);
  if (!options) return kUsageError;
  Paytable paytable;
  if (!PaytableValues::FillPaytable(paytable, options->family)) {
    std::fprintf(stderr, "tresmonte: %s has no built-in pay schedule\n",
                 Paytable::GetFamilyName(options->family).c_str());
    return kUsageError;
  }
  if (!poker::StoplightBinding::HasStoplightFile(options->family)) {
    std::fprintf(stderr, "tresmonte: %s has no hold advisor strategy\n",
                 Paytable::GetFamilyName(options->family).c_str());
    return kUsageError;
  }

  // Seeded before the dealer exists, so nothing it draws can come ahead of the seed. Without
  // --seed the seed is 0.
  engine::Random::InitState(options->seed);
  Lite::PokerDealer dealer;
  dealer.paytable = &paytable;
  dealer.Initialise(static_cast<int>(options->hands));

  std::int64_t totalBet = 0;
  std::int64_t totalWon = 0;
  std::map<EvalType, std::int64_t> categories;
  for (std::int64_t game = 0; game < options->games; ++game) {
    dealer.Deal(false);
    for (const Lite::Hand& hand : dealer.Hands) {
      totalBet += hand.Bet;
      totalWon += hand.Win;
      // A category starts at 0 when first met, so the report lists just the evaluations that came
      // up.
      ++categories[hand.Evaluation];
    }
  }
  PrintReport(*options, totalBet, totalWon, categories);
  return 0;
}
