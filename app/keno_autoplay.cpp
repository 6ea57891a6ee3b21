/*
 * Plays keno games without a window and prints the totals. RunKenoAutoplay turns the arguments
 * into KenoAutoplayOptions, looks up the paytable, seeds the random source and hands the games to
 * a KenoSimulator, whose report PrintReport writes out. Wrong arguments end the run with exit code
 * 2 before a game is played.
 */
#include "keno_autoplay.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "autoplay_args.h"
#include "engine/random.h"
#include "keno/engine/keno_paytable.h"
#include "keno/engine/keno_simulator.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kMostSpots = 10;

struct KenoAutoplayOptions {
  KenoPaytable::Key table = KenoPaytable::Key::KenoTable00;
  int spots = 1;
  std::int64_t games = 1;
  std::uint64_t seed = 0;
};

std::optional<KenoAutoplayOptions> ParseKenoAutoplay(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::fputs("tresmonte: --keno-autoplay needs a paytable, e.g. KenoTable00\n", stderr);
    return std::nullopt;
  }
  KenoAutoplayOptions options;
  // ParseKey writes the key straight into options.table, and its result tells whether the name was
  // known.
  if (!KenoPaytable::ParseKey(args.front(), options.table)) {
    std::fprintf(stderr, "tresmonte: unknown keno paytable '%s' (KenoTable00 to KenoTable33)\n", args.front().c_str());
    return std::nullopt;
  }
  const auto flags = ParseAutoplayFlags(args, 1, {"--spots", "--games"});
  if (!flags) return std::nullopt;
  // Held in 64 bits until the limit is checked: cast to int first, a huge count could wrap to a
  // small one and pass.
  const std::int64_t spots = flags->CountOr("--spots", 1);
  if (spots > kMostSpots) {
    std::fprintf(stderr, "tresmonte: --spots is at most %d\n", kMostSpots);
    return std::nullopt;
  }
  options.spots = static_cast<int>(spots);
  options.games = flags->CountOr("--games", 1);
  options.seed = flags->seed;
  return options;
}

void PrintReport(const KenoAutoplayOptions& options, const KenoSimulator::Report& report) {
  std::printf("table: %s\n", KenoPaytable::KeyName(options.table).c_str());
  std::printf("spots: %d\n", options.spots);
  std::printf("games: %lld\n", static_cast<long long>(report.games));
  std::printf("total bet: %lld\n", static_cast<long long>(report.totalBet));
  std::printf("total won: %lld\n", static_cast<long long>(report.totalWon));
  std::printf("return: %.6f\n", report.Return());
  // The index is the number of hits, and counts of 0 are printed too, so the number of rows
  // depends on the size of hitCounts and not on the luck of the run.
  for (std::size_t hits = 0; hits < report.hitCounts.size(); ++hits)
    std::printf("hits %zu: %lld\n", hits, static_cast<long long>(report.hitCounts[hits]));
}

}  // namespace

int RunKenoAutoplay(const std::vector<std::string>& args) {
  const std::optional<KenoAutoplayOptions> options = ParseKenoAutoplay(args);
  if (!options) return kUsageError;
  const KenoPaytable* table = KenoPaytableValues::GetPaytable(options->table);
  if (!table) return kUsageError;
  engine::Random::InitState(options->seed);
  KenoSimulator simulator(*table, options->spots);
  PrintReport(*options, simulator.Play(options->games));
  return 0;
}
