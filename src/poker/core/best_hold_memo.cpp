#include "poker/core/best_hold_memo.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "poker/core/stoplight.h"

namespace poker {

namespace {

constexpr int kJoker = 52;
constexpr std::size_t kFirstSlots = 1 << 12;

struct Binomials {
  std::uint32_t of[54][6] = {};
  constexpr Binomials() {
    for (int n = 0; n < 54; ++n) {
      of[n][0] = 1;
      for (int k = 1; k < 6; ++k) of[n][k] = n == 0 ? 0 : of[n - 1][k - 1] + of[n - 1][k];
    }
  }
};
constexpr Binomials kChoose;

std::size_t SlotOf(std::uint32_t key, std::size_t slots) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & (slots - 1);
}

// Orders a and b, larger first, without a branch: which is larger is a coin toss.
void Descending(std::uint32_t& a, std::uint32_t& b) {
  const std::uint32_t high = std::max(a, b);
  b = std::min(a, b);
  a = high;
}

void Ascending(int& a, int& b) {
  const int low = std::min(a, b);
  b = std::max(a, b);
  a = low;
}

}  // namespace

BestHoldMemo::Form BestHoldMemo::FormOf(const std::array<int, 5>& cards) {
  std::uint32_t ranks[4] = {};
  for (const int code : cards)
    if (code != kJoker) ranks[code / 13] |= 1u << (code % 13);
  // Each suit's rank set above its suit number; equal sets may come in either order, each giving
  // the form's own hand.
  std::uint32_t bySet[4];
  for (std::uint32_t s = 0; s < 4; ++s) bySet[s] = ranks[s] << 2 | s;
  Descending(bySet[0], bySet[1]);
  Descending(bySet[2], bySet[3]);
  Descending(bySet[0], bySet[2]);
  Descending(bySet[1], bySet[3]);
  Descending(bySet[1], bySet[2]);
  int newSuit[4] = {};
  for (int t = 0; t < 4; ++t) newSuit[bySet[t] & 3] = t;

  // Each card of the form's hand above the dealt position it came from; the codes are distinct.
  int tagged[5];
  for (int i = 0; i < 5; ++i) {
    const int code = cards[static_cast<std::size_t>(i)];
    const int relabelled = code == kJoker ? kJoker : code % 13 + 13 * newSuit[code / 13];
    tagged[i] = relabelled << 3 | i;
  }
  Ascending(tagged[0], tagged[3]);
  Ascending(tagged[1], tagged[4]);
  Ascending(tagged[0], tagged[2]);
  Ascending(tagged[1], tagged[3]);
  Ascending(tagged[0], tagged[1]);
  Ascending(tagged[2], tagged[4]);
  Ascending(tagged[1], tagged[2]);
  Ascending(tagged[3], tagged[4]);
  Ascending(tagged[2], tagged[3]);

  Form form;
  std::uint32_t rank = 0;
  for (int k = 0; k < 5; ++k) {
    const int code = tagged[k] >> 3;
    form.codes[static_cast<std::size_t>(k)] = code;
    form.sortedAt[static_cast<std::size_t>(tagged[k] & 7)] = k;
    rank += kChoose.of[code][k + 1];
  }
  form.key = rank + 1;
  return form;
}

std::uint32_t BestHoldMemo::BestPatterns(Stoplight& strategy, const Form& form) {
  if (slots_.empty()) slots_.assign(kFirstSlots, 0);
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = SlotOf(form.key, slots_.size());
  for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
    if (slots_[slot] >> 32 == form.key) return static_cast<std::uint32_t>(slots_[slot]);
  }
  const auto& c = form.codes;
  const std::array<int, kHoldPatterns>& verdicts = strategy.freshHoldArray(c[0], c[1], c[2], c[3], c[4]);
  std::uint32_t best = 0;
  for (int q = 0; q < kHoldPatterns; ++q) best |= static_cast<std::uint32_t>(verdicts[static_cast<std::size_t>(q)] == 1) << q;
  slots_[slot] = static_cast<std::uint64_t>(form.key) << 32 | best;
  if (++used_ * 2 > slots_.size()) Grow();
  return best;
}

void BestHoldMemo::Grow() {
  std::vector<std::uint64_t> slots(slots_.size() * 2, 0);
  const std::size_t mask = slots.size() - 1;
  for (const std::uint64_t entry : slots_) {
    if (entry == 0) continue;
    std::size_t slot = SlotOf(static_cast<std::uint32_t>(entry >> 32), slots.size());
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = entry;
  }
  slots_ = std::move(slots);
}

int BestHoldMemo::BestHold(Stoplight& strategy, const std::array<int, 5>& cards) {
  const Form form = FormOf(cards);
  const std::uint32_t best = BestPatterns(strategy, form);
  if (best & 1u) return 0;
  // Pattern p of the dealt order holds the same cards as pattern q of the form's hand.
  std::uint32_t q[kHoldPatterns];
  q[0] = 0;
  for (int p = 1; p < kHoldPatterns; ++p) {
    const int lowest = std::countr_zero(static_cast<unsigned>(p));  // the card at position 4 - lowest
    q[p] = q[p & (p - 1)] | 1u << (4 - form.sortedAt[static_cast<std::size_t>(4 - lowest)]);
    if (best >> q[p] & 1u) return p;
  }
  return 0;
}

}  // namespace poker
