#include "autoplay.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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

std::optional<std::int64_t> ParsePositive(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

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
  for (std::size_t i = 1; i < args.size(); i += 2) {
    const std::string& flag = args[i];
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "tresmonte: %s needs a value\n", flag.c_str());
      return std::nullopt;
    }
    const auto value = ParsePositive(args[i + 1]);
    if (flag == "--seed") {
      std::uint64_t seed = 0;
      const std::string& text = args[i + 1];
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (error != std::errc() || end != text.data() + text.size()) {
        std::fprintf(stderr, "tresmonte: --seed wants a whole number of 0 or more, not '%s'\n",
                     text.c_str());
        return std::nullopt;
      }
      options.seed = seed;
      continue;
    }
    if (flag != "--hands" && flag != "--games") {
      std::fprintf(stderr, "tresmonte: unknown autoplay argument '%s'\n", flag.c_str());
      return std::nullopt;
    }
    if (!value) {
      std::fprintf(stderr, "tresmonte: %s wants a whole number of 1 or more, not '%s'\n",
                   flag.c_str(), args[i + 1].c_str());
      return std::nullopt;
    }
    (flag == "--hands" ? options.hands : options.games) = *value;
  }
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
      ++categories[hand.Evaluation];
    }
  }
  PrintReport(*options, totalBet, totalWon, categories);
  return 0;
}
