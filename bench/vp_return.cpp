// vp_return FAMILY [--threads N]
// The exact return of a strategy's pay scale under optimal play: every deal of the full deck is
// rated by the hold-value tables and its best hold's expected value is averaged over all deals.
// Deals that differ only by a permutation of interchangeable suits are rated once, with weights.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "poker/core/hold_value_tables.h"
#include "poker/core/hold_values.h"
#include "poker/core/stoplight_binding.h"

namespace {

using poker::HoldValueTables;

constexpr int kMaxDeck = 53;

struct Deal {
  std::array<int, 5> cards;
  int weight;
};

struct Totals {
  long double weightedEV = 0;
  long double weight = 0;
  std::array<long double, HoldValueTables::kMaxCats> categories{};
};

std::uint32_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::uint64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
  return static_cast<std::uint32_t>(r);
}

// Runs work(from, to) on one thread per slice of the highest card 4..deckSize-1, and waits for
// all. The hands with highest card e number C(e, 4), so the slices hold about equal numbers of
// hands rather than of cards.
template <class Work>
void InTopCardSlices(int threads, int deckSize, Work&& work) {
  std::vector<std::thread> workers;
  const double hands = Choose(deckSize, 5);
  int from = 4;
  for (int t = 1; t <= threads && from < deckSize; ++t) {
    int to = from + 1;
    while (to < deckSize && Choose(to, 5) < hands * t / threads) ++to;
    if (t == threads) to = deckSize;
    workers.emplace_back([&work, from, to] { work(from, to); });
    from = to;
  }
  for (std::thread& worker : workers) worker.join();
}

// Category of every hand, indexed by the colex rank of its sorted codes; the threads take
// slices of the highest card.
std::vector<std::uint8_t> AllCategories(HoldValueTables::HandValFn handVal, int deckSize, int threads) {
  std::vector<std::uint8_t> categories(Choose(deckSize, 5));
  InTopCardSlices(threads, deckSize, [&](int from, int to) {
    const std::vector<std::uint8_t> some = HoldValueTables::CategoriesOfEveryHand(handVal, deckSize, from, to);
    std::copy(some.begin(), some.end(), categories.begin() + Choose(from, 5));
  });
  return categories;
}

// Whether swapping suits s and t leaves every hand's category unchanged.
bool SuitsInterchangeable(const std::vector<std::uint8_t>& categories, int deckSize, int s, int t, int threads) {
  std::uint32_t binomial[kMaxDeck + 1][6];
  for (int n = 0; n <= kMaxDeck; ++n)
    for (int k = 0; k < 6; ++k) binomial[n][k] = Choose(n, k);
  int swapped[kMaxDeck];
  for (int code = 0; code < deckSize; ++code) {
    const int suit = code / 13;
    swapped[code] = code >= 52 ? code : suit == s ? code + 13 * (t - s) : suit == t ? code + 13 * (s - t) : code;
  }
  std::atomic<bool> same{true};
  InTopCardSlices(threads, deckSize, [&](int from, int to) {
    bool sliceSame = true;
    for (int e = from; e < to && sliceSame; ++e) {
      std::size_t rank = Choose(e, 5);
      for (int d = 3; d < e; ++d)
        for (int c = 2; c < d; ++c)
          for (int b = 1; b < c; ++b) {
            // The swapped images of b..e, sorted once; each a then only finds its place p among
            // them: those below keep their places, those above move up one.
            std::array<int, 4> q = {swapped[b], swapped[c], swapped[d], swapped[e]};
            std::sort(q.begin(), q.end());
            std::uint32_t below[5] = {0};
            std::uint32_t above[5] = {0};
            for (int p = 0; p < 4; ++p) below[p + 1] = below[p] + binomial[q[p]][p + 1];
            for (int p = 3; p >= 0; --p) above[p] = above[p + 1] + binomial[q[p]][p + 2];
            for (int a = 0; a < b; ++a) {
              const int image = swapped[a];
              const int p = (q[0] < image) + (q[1] < image) + (q[2] < image) + (q[3] < image);
              const std::size_t other = below[p] + binomial[image][p + 1] + above[p];
              sliceSame &= categories[other] == categories[rank++];
            }
          }
    }
    if (!sliceSame) same = false;
  });
  return same;
}

int Factorial(int n) { return n <= 1 ? 1 : n * Factorial(n - 1); }

// One deal of each class under permutations within blocks of interchangeable neighbouring
// suits, among the deals whose highest card is e: the deal whose suit masks do not increase
// within a block, weighted by its class size.
void DealClassesWithTopCard(int e, const std::array<int, 4>& block, std::vector<Deal>& deals) {
  // Per suit, the ranks held; the joker is in a fifth slot that no block compares.
  using Masks = std::array<std::uint32_t, 5>;
  auto with = [](Masks masks, int code) {
    masks[static_cast<std::size_t>(code / 13)] |= 1u << (code % 13);
    return masks;
  };
  const Masks me = with(Masks{}, e);
  for (int d = 3; d < e; ++d) {
    const Masks md = with(me, d);
    for (int c = 2; c < d; ++c) {
      const Masks mc = with(md, c);
      for (int b = 1; b < c; ++b) {
        const Masks mb = with(mc, b);
        for (int a = 0; a < b; ++a) {
          const Masks mask = with(mb, a);
          bool canonical = true;
          for (int s = 0; s < 3; ++s) canonical &= block[s] != block[s + 1] || mask[s] >= mask[s + 1];
          if (!canonical) continue;
          int weight = 1;
          for (int s = 0; s < 4;) {
            int end = s;
            while (end < 4 && block[end] == block[s]) ++end;
            weight *= Factorial(end - s);
            for (int i = s; i < end;) {
              int same = i;
              while (same < end && mask[same] == mask[i]) ++same;
              weight /= Factorial(same - i);
              i = same;
            }
            s = end;
          }
          deals.push_back({{a, b, c, d, e}, weight});
        }
      }
    }
  }
}

// Every deal class, in the order of the colex rank of its deal.
std::vector<Deal> DealClasses(int deckSize, const std::array<int, 4>& block, int threads) {
  std::vector<std::vector<Deal>> byTopCard(static_cast<std::size_t>(deckSize));
  InTopCardSlices(threads, deckSize, [&](int from, int to) {
    for (int e = from; e < to; ++e) {
      DealClassesWithTopCard(e, block, byTopCard[static_cast<std::size_t>(e)]);
    }
  });
  std::vector<Deal> deals;
  for (const std::vector<Deal>& some : byTopCard) deals.insert(deals.end(), some.begin(), some.end());
  return deals;
}

// The best hold is rated as the advisor rates it; ties go to the lowest pattern.
void RateDeals(const HoldValueTables& tables, const poker::HoldValues& values, const Deal* begin,
               const Deal* end, Totals& totals) {
  const int cats = tables.numCats();
  HoldValueTables::Counts counts;
  poker::HoldValues::PerPattern evs;
  poker::HoldValues::PerPattern outcomes;
  for (const Deal* deal = begin; deal != end; ++deal) {
    tables.HoldCounts(deal->cards, counts);
    values.Rate(counts, evs, outcomes, nullptr);
    int bestPattern = 0;
    for (int i = 1; i < HoldValueTables::kPatterns; ++i) {
      if (evs[i] > evs[bestPattern]) bestPattern = i;
    }
    totals.weightedEV += static_cast<long double>(deal->weight) * evs[bestPattern];
    totals.weight += deal->weight;
    for (int j = 0; j < cats; ++j) {
      totals.categories[j] += static_cast<long double>(deal->weight) * counts[bestPattern][j] / outcomes[bestPattern];
    }
  }
}

int Usage() {
  std::fprintf(stderr, "usage: vp_return FAMILY [--threads N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string name = argv[1];
  int threads = 1;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
      threads = std::atoi(argv[++i]);
    } else {
      return Usage();
    }
  }
  threads = std::clamp(threads, 1, 256);
  const std::optional<Paytable::Family> family = Paytable::ParseFamily(name);
  std::unique_ptr<poker::Stoplight> strategy =
      family ? poker::StoplightBinding::MakeStrategy(*family) : nullptr;
  if (!strategy) {
    std::fprintf(stderr, "vp_return: no strategy for family %s\n", name.c_str());
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  const poker::StoplightEvaluator& evaluator = strategy->Evaluator();
  const std::span<const double> pays = strategy->payScale();
  const poker::HoldValues values(pays, evaluator.numCats);
  // Every hand is evaluated once, for the tables and the suit check both; with threads to spare
  // the tables build while the deals are sorted into classes.
  const std::vector<std::uint8_t> categories = AllCategories(evaluator.handVal, evaluator.deckSize, threads);
  std::optional<HoldValueTables> built;
  auto build = [&] { built.emplace(evaluator.handVal, evaluator.numCats, evaluator.deckSize, categories); };
  std::thread builder;
  if (threads > 1) {
    builder = std::thread(build);
  } else {
    build();
  }
  const int sorters = std::max(1, threads - 1);
  std::array<int, 4> block = {0, 1, 2, 3};
  for (int s = 1; s < 4; ++s) {
    if (SuitsInterchangeable(categories, evaluator.deckSize, s - 1, s, sorters)) block[s] = block[s - 1];
  }
  const std::vector<Deal> deals = DealClasses(evaluator.deckSize, block, sorters);
  if (builder.joinable()) builder.join();
  const HoldValueTables& tables = *built;

  std::vector<Totals> parts(static_cast<std::size_t>(threads));
  std::vector<std::thread> workers;
  const std::size_t slice = (deals.size() + parts.size() - 1) / parts.size();
  for (std::size_t t = 0; t < parts.size(); ++t) {
    const std::size_t from = std::min(deals.size(), t * slice);
    const std::size_t to = std::min(deals.size(), from + slice);
    workers.emplace_back([&, from, to, t] { RateDeals(tables, values, deals.data() + from, deals.data() + to, parts[t]); });
  }
  for (std::thread& worker : workers) worker.join();
  Totals totals;
  for (const Totals& part : parts) {
    totals.weightedEV += part.weightedEV;
    totals.weight += part.weight;
    for (int j = 0; j < evaluator.numCats; ++j) totals.categories[j] += part.categories[j];
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // Pays are coins for a five-coin bet; the return is per coin bet.
  const long double coins = 5;
  std::printf("%s return %.7Lf\n", name.c_str(), totals.weightedEV / totals.weight / coins);
  std::printf("deals %.0Lf in %zu classes, %d thread(s), %.3f s\n", totals.weight, deals.size(), threads, seconds);
  std::printf("category  pay (5 coins)  probability\n");
  for (int j = 0; j < evaluator.numCats; ++j) {
    std::printf("%8d  %13.4f  %.10Lf\n", j, pays[static_cast<std::size_t>(j)], totals.categories[j] / totals.weight);
  }
  return 0;
}
