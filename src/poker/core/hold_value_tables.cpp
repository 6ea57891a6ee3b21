#include "poker/core/hold_value_tables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <mutex>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace poker {

namespace {

constexpr int kMaxDeck = 53;

struct Binomials {
  // choose[n][k] for n <= kMaxDeck, k <= 5.
  std::uint32_t choose[kMaxDeck + 1][6] = {};
  constexpr Binomials() {
    for (int n = 0; n <= kMaxDeck; ++n) {
      choose[n][0] = 1;
      for (int k = 1; k <= 5; ++k) choose[n][k] = n == 0 ? 0 : choose[n - 1][k - 1] + choose[n - 1][k];
    }
  }
};
constexpr Binomials kBinomials;

constexpr std::uint32_t Choose(int n, int k) { return kBinomials.choose[n][k]; }

// A row of counts as up to five four-lane vectors, as few as the categories need: the compiler's
// vector extensions keep the 32-row transform in a few hundred vector operations whatever the
// build's optimisation settings.
using Lane = std::int32_t __attribute__((vector_size(16)));
constexpr int kLanes = 5;
constexpr int kRowWidth = 4 * kLanes;
static_assert(kRowWidth >= HoldValueTables::kMaxCats);

using Chunk8 = std::uint8_t __attribute__((vector_size(4)));
using Chunk16 = std::uint16_t __attribute__((vector_size(8)));
using Chunk32 = std::uint32_t __attribute__((vector_size(16)));
template <class T> struct ChunkOf;
template <> struct ChunkOf<std::uint8_t> { using type = Chunk8; };
template <> struct ChunkOf<std::uint16_t> { using type = Chunk16; };
template <> struct ChunkOf<std::uint32_t> { using type = Chunk32; };

// Widens a row into vector lanes. The SSE2 forms widen in registers: building lanes through
// narrow stores would stall every later read of the row.
template <int Lanes, class T>
void Load(const T* row, Lane (&target)[Lanes]) {
  using Chunk = typename ChunkOf<T>::type;
  for (int k = 0; k < Lanes; ++k) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    if constexpr (sizeof(T) == 1) {
      std::int32_t bytes;
      std::memcpy(&bytes, row + 4 * k, sizeof bytes);
      const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero);
      target[k] = reinterpret_cast<Lane>(_mm_unpacklo_epi16(words, zero));
      continue;
    } else if constexpr (sizeof(T) == 2) {
      const __m128i words = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * k));
      target[k] = reinterpret_cast<Lane>(_mm_unpacklo_epi16(words, zero));
      continue;
    }
#endif
    Chunk chunk;
    std::memcpy(&chunk, row + 4 * k, sizeof chunk);
    target[k] = __builtin_convertvector(chunk, Lane);
  }
}

// Adds each row of the (k+1)-subset table into the rows of its k-subsets, then divides by the
// number of (k+1)-subsets of a hand that contain a given k-subset (5 - k).
template <class From, class To>
void Collapse(const std::vector<From>& from, int k, int deckSize, int cats, std::vector<To>& to) {
  const std::size_t stride = static_cast<std::size_t>(cats);
  std::vector<std::uint32_t> acc(static_cast<std::size_t>(Choose(deckSize, k)) * stride, 0);
  int members[5] = {};
  // Enumerate the (k+1)-subsets in colex order, so their rank is the loop counter.
  for (int i = 0; i <= k; ++i) members[i] = i;
  const std::size_t count = Choose(deckSize, k + 1);  // rows of from, not counting its padding
  for (std::size_t rank = 0; rank < count; ++rank) {
    const From* row = &from[rank * stride];
    for (int drop = 0; drop <= k; ++drop) {
      std::size_t sub = 0;
      for (int i = 0, slot = 1; i <= k; ++i) {
        if (i == drop) continue;
        sub += Choose(members[i], slot++);
      }
      std::uint32_t* target = &acc[sub * stride];
      for (std::size_t j = 0; j < stride; ++j) target[j] += row[j];
    }
    // Next subset in colex order.
    int i = 0;
    while (i < k && members[i] + 1 == members[i + 1]) {
      members[i] = i;
      ++i;
    }
    ++members[i];
  }
  const std::uint32_t divisor = static_cast<std::uint32_t>(5 - k);
  to.assign(acc.size() + kRowWidth, 0);
  for (std::size_t i = 0; i < acc.size(); ++i) to[i] = static_cast<To>(acc[i] / divisor);
}

struct SubsetFacts {
  int size[32] = {};
  int top[32] = {};  // highest member
  constexpr SubsetFacts() {
    for (int m = 1; m < 32; ++m) {
      for (int i = 0; i < 5; ++i) {
        if (m & (1 << i)) {
          ++size[m];
          top[m] = i;
        }
      }
    }
  }
};
constexpr SubsetFacts kSubsets;


}  // namespace

HoldValueTables::HoldValueTables(HandValFn handVal, int numCats, int deckSize)
    : handVal_(handVal),
      numCats_(std::clamp(numCats, 1, kMaxCats)),
      deckSize_(std::clamp(deckSize, 5, kMaxDeck)) {
  Build([this](int a, int b, int c, int d, int e) { return handVal_(a, b, c, d, e); });
}

HoldValueTables::HoldValueTables(HandValFn handVal, int numCats, int deckSize,
                                 std::span<const std::uint8_t> categories)
    : handVal_(handVal),
      numCats_(std::clamp(numCats, 1, kMaxCats)),
      deckSize_(std::clamp(deckSize, 5, kMaxDeck)) {
  if (categories.size() != Choose(deckSize_, 5)) {
    Build([this](int a, int b, int c, int d, int e) { return handVal_(a, b, c, d, e); });
    return;
  }
  std::size_t next = 0;
  Build([&](int, int, int, int, int) { return static_cast<int>(categories[next++]); });
}

std::vector<std::uint8_t> HoldValueTables::CategoriesOfEveryHand(HandValFn handVal, int deckSize, int from, int to) {
  deckSize = std::clamp(deckSize, 5, kMaxDeck);
  to = std::min(to, deckSize);
  from = std::clamp(from, 4, std::max(4, to));
  std::vector<std::uint8_t> categories(Choose(to, 5) - Choose(from, 5));
  std::size_t rank = 0;
  for (int e = from; e < to; ++e)
    for (int d = 3; d < e; ++d)
      for (int c = 2; c < d; ++c)
        for (int b = 1; b < c; ++b)
          for (int a = 0; a < b; ++a) categories[rank++] = static_cast<std::uint8_t>(handVal(a, b, c, d, e));
  return categories;
}

// The hands are visited in colex order of their sorted codes: the order of CategoriesOfEveryHand.
template <class CategoryOf>
void HoldValueTables::Build(CategoryOf&& categoryOf) {
  const int n = deckSize_;
  const std::size_t stride = static_cast<std::size_t>(numCats_);
  t4_.assign(static_cast<std::size_t>(Choose(n, 4)) * stride + kRowWidth, 0);
  for (int e = 4; e < n; ++e) {
    const std::uint32_t e4 = Choose(e, 4);
    for (int d = 3; d < e; ++d) {
      const std::uint32_t d4 = Choose(d, 4), d3 = Choose(d, 3);
      for (int c = 2; c < d; ++c) {
        const std::uint32_t c3 = Choose(c, 3), c2 = Choose(c, 2);
        for (int b = 1; b < c; ++b) {
          const std::uint32_t b2 = Choose(b, 2), b1 = b;
          for (int a = 0; a < b; ++a) {
            const int cat = categoryOf(a, b, c, d, e);
            if (cat < 0 || cat >= numCats_) {
              everyHandCategorised_ = false;
              continue;
            }
            const std::uint32_t a1 = a;
            const std::uint32_t ranks[5] = {
                a1 + b2 + c3 + d4,  // abcd
                a1 + b2 + c3 + e4,  // abce
                a1 + b2 + d3 + e4,  // abde
                a1 + c2 + d3 + e4,  // acde
                b1 + c2 + d3 + e4,  // bcde
            };
            for (const std::uint32_t rank : ranks) ++t4_[Row(rank) + static_cast<std::size_t>(cat)];
          }
        }
      }
    }
  }
  Collapse(t4_, 3, n, numCats_, t3_);
  Collapse(t3_, 2, n, numCats_, t2_);
  Collapse(t2_, 1, n, numCats_, t1_);
  Collapse(t1_, 0, n, numCats_, t0_);
}

const HoldValueTables& HoldValueTables::Shared(HandValFn handVal, int numCats, int deckSize) {
  struct Slot {
    std::once_flag once;
    std::unique_ptr<HoldValueTables> tables;
  };
  using Key = std::tuple<std::uintptr_t, int, int>;
  static std::mutex mutex;
  static std::map<Key, std::unique_ptr<Slot>> slots;
  Slot* slot = nullptr;
  {
    const std::lock_guard lock(mutex);
    std::unique_ptr<Slot>& entry = slots[Key(reinterpret_cast<std::uintptr_t>(handVal), numCats, deckSize)];
    if (!entry) entry = std::make_unique<Slot>();
    slot = entry.get();
  }
  // Built outside the lock so that different evaluators build in parallel.
  std::call_once(slot->once, [&] { slot->tables = std::make_unique<HoldValueTables>(handVal, numCats, deckSize); });
  return *slot->tables;
}

bool HoldValueTables::HoldCounts(const std::array<int, 5>& hand, Counts& out) const {
  switch ((numCats_ + 3) / 4) {
    case 1: return HoldCountsIn<1>(hand, out);
    case 2: return HoldCountsIn<2>(hand, out);
    case 3: return HoldCountsIn<3>(hand, out);
    case 4: return HoldCountsIn<4>(hand, out);
    default: return HoldCountsIn<kLanes>(hand, out);
  }
}

bool HoldValueTables::SortHand(const std::array<int, 5>& hand, int (&codes)[5], int (&bits)[5]) const {
  for (int p = 0; p < 5; ++p) {
    if (hand[p] < 0 || hand[p] >= deckSize_) return false;
    codes[p] = hand[p];
    bits[p] = 1 << (4 - p);
  }
  for (int i = 1; i < 5; ++i) {
    for (int j = i; j > 0 && codes[j - 1] > codes[j]; --j) {
      std::swap(codes[j - 1], codes[j]);
      std::swap(bits[j - 1], bits[j]);
    }
  }
  for (int i = 1; i < 5; ++i) {
    if (codes[i - 1] == codes[i]) return false;
  }
  return true;
}

HoldValueTables::WeightedRows HoldValueTables::Weigh(std::span<const double> weights) const {
  WeightedRows rows;
  constexpr double kMaxWeight = 1 << 20;
  if (!everyHandCategorised_ || weights.size() < static_cast<std::size_t>(numCats_)) return rows;
  for (int j = 0; j < numCats_; ++j) {
    const double weight = weights[static_cast<std::size_t>(j)];
    if (!(std::abs(weight) <= kMaxWeight) || weight != std::floor(weight)) return rows;
    rows.weights[static_cast<std::size_t>(j)] = static_cast<std::int64_t>(weight);
  }
  const auto weigh = [&](const auto& table, int size) {
    std::vector<std::int64_t>& sums = rows.bySize[static_cast<std::size_t>(size)];
    sums.resize(Choose(deckSize_, size));
    for (std::size_t rank = 0; rank < sums.size(); ++rank) {
      std::int64_t sum = 0;
      for (int j = 0; j < numCats_; ++j) sum += static_cast<std::int64_t>(table[Row(rank) + static_cast<std::size_t>(j)]) * rows.weights[static_cast<std::size_t>(j)];
      sums[rank] = sum;
    }
  };
  weigh(t0_, 0);
  weigh(t1_, 1);
  weigh(t2_, 2);
  weigh(t3_, 3);
  weigh(t4_, 4);
  return rows;
}

bool HoldValueTables::HoldSums(const std::array<int, 5>& hand, const WeightedRows& rows, Sums& sums, Sums& outcomes) const {
  int codes[5];
  int bits[5];
  if (rows.bySize[0].empty() || !SortHand(hand, codes, bits)) return false;
  std::int64_t f[kPatterns];
  std::uint32_t rank[kPatterns];
  rank[0] = 0;
  f[0] = rows.bySize[0][0];
  for (int m = 1; m < kPatterns - 1; ++m) {
    const int top = kSubsets.top[m];
    const int size = kSubsets.size[m];
    rank[m] = rank[m & ~(1 << top)] + Choose(codes[top], size);
    f[m] = rows.bySize[static_cast<std::size_t>(size)][rank[m]];
  }
  const int dealt = handVal_(hand[0], hand[1], hand[2], hand[3], hand[4]);
  f[kPatterns - 1] = dealt >= 0 && dealt < numCats_ ? rows.weights[static_cast<std::size_t>(dealt)] : 0;

  // As in HoldCountsIn: the hands holding exactly m, from those holding at least m.
  for (int b = 1; b < kPatterns; b <<= 1) {
    for (int high = 0; high < kPatterns; high += 2 * b) {
      for (int m = high; m < high + b; ++m) f[m] -= f[m + b];
    }
  }
  int pattern[kPatterns];
  pattern[0] = 0;
  for (int m = 1; m < kPatterns; ++m) pattern[m] = pattern[m & (m - 1)] | bits[std::countr_zero(static_cast<unsigned>(m))];
  for (int m = 0; m < kPatterns; ++m) {
    sums[static_cast<std::size_t>(pattern[m])] = f[m];
    // Every hand has a category: the outcomes are the draws of 5 - held from the undealt cards.
    outcomes[static_cast<std::size_t>(pattern[m])] = Choose(deckSize_ - 5, 5 - kSubsets.size[m]);
  }
  return true;
}

template <int Lanes>
bool HoldValueTables::HoldCountsIn(const std::array<int, 5>& hand, Counts& out) const {
  // Sort the codes, remembering which hold bit each dealt position carries.
  int codes[5];
  int bits[5];
  if (!SortHand(hand, codes, bits)) return false;

  // The rows of the subsets, by the bits m of the sorted cards they hold. The larger tables miss
  // the cache on nearly every hand: ask for all rows at once so that the misses overlap, and
  // evaluate the dealt hand while they arrive.
  const void* rows[kPatterns];
  std::uint32_t rank[kPatterns];
  rank[0] = 0;
  rows[0] = t0_.data();
  for (int m = 1; m < kPatterns - 1; ++m) {
    const int top = kSubsets.top[m];
    rank[m] = rank[m & ~(1 << top)] + Choose(codes[top], kSubsets.size[m]);
    const std::size_t at = Row(rank[m]);
    switch (kSubsets.size[m]) {
      case 1: rows[m] = &t1_[at]; break;
      case 2: rows[m] = &t2_[at]; break;
      case 3: rows[m] = &t3_[at]; break;
      default: rows[m] = &t4_[at]; break;
    }
    __builtin_prefetch(rows[m]);
  }
  const int dealt = handVal_(hand[0], hand[1], hand[2], hand[3], hand[4]);

  // f[m]: counts of the full-deck hands containing the sorted cards named by m. Rows are read
  // 4 * Lanes wide; the columns past numCats pick up the next table row (the tables are padded
  // for it) and are masked off, so that every row leaves here whole.
  Lane keep{};
  for (int j = 0; j < 4; ++j) keep[j] = 4 * (Lanes - 1) + j < numCats_ ? -1 : 0;
  Lane f[kPatterns][Lanes];
  for (int m = 0; m < kPatterns - 1; ++m) {
    switch (kSubsets.size[m]) {
      case 0:
      case 1: Load<Lanes>(static_cast<const std::uint32_t*>(rows[m]), f[m]); break;
      case 2:
      case 3: Load<Lanes>(static_cast<const std::uint16_t*>(rows[m]), f[m]); break;
      default: Load<Lanes>(static_cast<const std::uint8_t*>(rows[m]), f[m]); break;
    }
    f[m][Lanes - 1] &= keep;
  }
  for (Lane& lane : f[kPatterns - 1]) lane = Lane{};
  if (dealt >= 0 && dealt < numCats_) f[kPatterns - 1][dealt / 4][dealt % 4] = 1;

  // Hands whose dealt cards are exactly m: those containing m, less those containing more.
  for (int b = 1; b < kPatterns; b <<= 1) {
    for (int m = 0; m < kPatterns; ++m) {
      if (m & b) continue;
      for (int k = 0; k < Lanes; ++k) f[m][k] -= f[m | b][k];
    }
  }

  // Back to hold patterns of the dealt order, each row written whole.
  std::int32_t row[4 * kLanes] = {};
  int pattern[kPatterns];
  pattern[0] = 0;
  for (int m = 1; m < kPatterns; ++m) pattern[m] = pattern[m & (m - 1)] | bits[std::countr_zero(static_cast<unsigned>(m))];
  for (int m = 0; m < kPatterns; ++m) {
    std::memcpy(row, f[m], sizeof f[m]);
    std::memcpy(out[static_cast<std::size_t>(pattern[m])].data(), row, sizeof out[0]);
  }
  return true;
}

std::size_t HoldValueTables::MemoryBytes() const {
  return t4_.size() * sizeof(t4_[0]) + t3_.size() * sizeof(t3_[0]) + t2_.size() * sizeof(t2_[0]) +
         t1_.size() * sizeof(t1_[0]) + t0_.size() * sizeof(t0_[0]);
}

}  // namespace poker
