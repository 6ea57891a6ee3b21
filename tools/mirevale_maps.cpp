// Writes the bonus-card map of one pay schedule: for every four cards, the fifth card among the
// other 48 whose hand pays most at the maximum bet, the lowest card index among equal pays.
//
//   mirevale_maps <family name> <output folder>    writes <output folder>/Mirevale/<name>.txt

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/atomic_file.h"
#include "poker/core/bet_limits.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_values.h"
#include "poker/core/poker_evaluator.h"
#include "poker/games/reels/mirevale_map_interface.h"

namespace {

// Pays are compared at the ordinary maximum of five coins a hand.
class MaximumBet : public BetLimits {
public:
  int MaximumBetPerHand() const override { return 5; }
  int GetMaximumTotalBet() const override { return 5; }
  bool IsBetMax() const override { return true; }
};

int MaximumBetPay(const Paytable& paytable, const std::array<int, 5>& cards) {
  const EvalType eval = PokerEvaluator::Evaluate(cards, paytable);
  // An evaluation with no entry in the schedule counts as 0, so losing hands still compare as
  // ordinary pays.
  return paytable.GetItem(eval) ? paytable.CalculateWin(eval, true) : 0;
}

struct Best {
  // Starts below the lowest losing pay of 0, so the first hand offered replaces it, and the
  // out-of-deck card 52 does not stay in the map.
  int pay = -1;
  int card = 52;
};

// Each five-card hand is valued once and offered to the five four-card combinations inside it.
std::vector<std::uint8_t> BuildMap(const Paytable& paytable, double& meanBestPay) {
  std::vector<Best> best(MirevaleMapInterface::kCombinationCount);
  std::array<int, 5> c{};
  // Each index starts one above the previous, so every hand comes up once, in ascending card
  // order: 2,598,960 hands.
  for (c[0] = 0; c[0] < 52; ++c[0])
    for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
      for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
        for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
          for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
            const int pay = MaximumBetPay(paytable, c);
            for (int out = 0; out < 5; ++out) {
              std::array<int, 4> four{};
              // Copies the hand without position out, keeping ascending order. With c = {3, 10,
              // 20, 30, 40} and out = 1, four becomes {3, 20, 30, 40} and card is 10.
              for (int i = 0, k = 0; i < 5; ++i)
                if (i != out) four[static_cast<std::size_t>(k++)] = c[static_cast<std::size_t>(i)];
              Best& b = best[static_cast<std::size_t>(MirevaleMapInterface::Get4CardHandIndex(four))];
              const int card = c[static_cast<std::size_t>(out)];
              // For a given four, these loops offer the fifth card in rising order, so the first
              // card at the top pay is already the lowest. The explicit tie test keeps that result
              // if the loops are ever reordered.
              if (pay > b.pay || (pay == b.pay && card < b.card)) b = {pay, card};
            }
          }
  std::vector<std::uint8_t> map;
  map.reserve(best.size());
  double total = 0;
  for (const Best& b : best) {
    // The position in the map is the four-card index, and a card from 0 to 51 fits in one byte.
    map.push_back(static_cast<std::uint8_t>(b.card));
    total += b.pay;
  }
  // Every four-card combination weighs the same in this mean.
  meanBestPay = total / static_cast<double>(best.size());
  return map;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mirevale_maps <family name> <output folder>\n");
    return 2;
  }
  const auto family = Paytable::ParseFamily(argv[1]);
  if (!family) {
    std::fprintf(stderr, "mirevale_maps: unknown family %s\n", argv[1]);
    return 2;
  }
  // Declared before the paytable, which keeps a pointer to it, so it is destroyed after the
  // paytable.
  MaximumBet limits;
  Paytable paytable;
  if (!PaytableValues::FillPaytable(paytable, *family)) {
    std::fprintf(stderr, "mirevale_maps: no pay schedule for %s\n", argv[1]);
    return 1;
  }
  paytable.betLimits = &limits;
  paytable.RebuildWilds();
  paytable.SetMaxBets();

  double meanBestPay = 0;
  const std::vector<std::uint8_t> map = BuildMap(paytable, meanBestPay);
  // Checked before any output, so a rejected map leaves an existing file as it was.
  if (const std::string fault = MirevaleMapInterface::FindMapFault(map); !fault.empty()) {
    std::fprintf(stderr, "mirevale_maps: %s: %s\n", argv[1], fault.c_str());
    return 1;
  }
  const std::filesystem::path path = std::filesystem::path(argv[2]) / MirevaleMapInterface::MapPathForFamily(*family);
  // A folder that cannot be created is reported through the write below.
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::string error;
  // The size is passed explicitly because card 0 is a zero byte and would end a C string early.
  if (!engine::WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(map.data()), map.size()), error)) {
    std::fprintf(stderr, "mirevale_maps: %s: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  std::printf("%s: mean best pay %.4f\n", argv[1], meanBestPay);
  return 0;
}
