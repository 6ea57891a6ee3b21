#include "poker/core/best_hold_memo.h"

#include <bit>
#include <utility>

#include "poker/core/stoplight.h"

namespace poker {

namespace {

constexpr int kJoker = 52;
constexpr std::size_t kFirstSlots = 1 << 12;

std::size_t SlotOf(std::uint64_t key, std::size_t slots) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & (slots - 1);
}

}  // namespace

BestHoldMemo::Form BestHoldMemo::FormOf(const std::array<int, 5>& cards) {
  std::uint32_t ranks[4] = {};
  bool joker = false;
  for (const int code : cards) {
    if (code == kJoker) {
      joker = true;
    } else {
      ranks[code / 13] |= 1u << (code % 13);
    }
  }
  // Suits by rank set, largest first; equal sets keep their order, either order giving the form.
  int order[4] = {0, 1, 2, 3};
  for (int i = 1; i < 4; ++i) {
    for (int j = i; j > 0 && ranks[order[j - 1]] < ranks[order[j]]; --j) std::swap(order[j - 1], order[j]);
  }
  int newSuit[4] = {};
  Form form;
  for (int t = 0; t < 4; ++t) {
    newSuit[order[t]] = t;
    form.key = form.key << 13 | ranks[order[t]];
  }
  form.key |= static_cast<std::uint64_t>(joker) << 52;

  int at[5] = {0, 1, 2, 3, 4};
  for (int i = 0; i < 5; ++i) {
    const int code = cards[static_cast<std::size_t>(i)];
    form.codes[static_cast<std::size_t>(i)] = code == kJoker ? kJoker : code % 13 + 13 * newSuit[code / 13];
  }
  for (int i = 1; i < 5; ++i) {
    for (int j = i; j > 0 && form.codes[static_cast<std::size_t>(j - 1)] > form.codes[static_cast<std::size_t>(j)]; --j) {
      std::swap(form.codes[static_cast<std::size_t>(j - 1)], form.codes[static_cast<std::size_t>(j)]);
      std::swap(at[j - 1], at[j]);
    }
  }
  for (int k = 0; k < 5; ++k) form.sortedAt[static_cast<std::size_t>(at[k])] = k;
  return form;
}

std::uint32_t BestHoldMemo::BestPatterns(Stoplight& strategy, const Form& form) {
  if (keys_.empty()) {
    keys_.assign(kFirstSlots, 0);
    best_.assign(kFirstSlots, 0);
  }
  std::size_t slot = SlotOf(form.key, keys_.size());
  while (keys_[slot] != 0) {
    if (keys_[slot] == form.key) return best_[slot];
    slot = (slot + 1) & (keys_.size() - 1);
  }
  const auto& c = form.codes;
  const std::array<int, kHoldPatterns>& verdicts = strategy.freshHoldArray(c[0], c[1], c[2], c[3], c[4]);
  std::uint32_t best = 0;
  for (int q = 0; q < kHoldPatterns; ++q) best |= static_cast<std::uint32_t>(verdicts[static_cast<std::size_t>(q)] == 1) << q;
  keys_[slot] = form.key;
  best_[slot] = best;
  if (++used_ * 2 > keys_.size()) Grow();
  return best;
}

void BestHoldMemo::Grow() {
  std::vector<std::uint64_t> keys(keys_.size() * 2, 0);
  std::vector<std::uint32_t> best(keys.size(), 0);
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == 0) continue;
    std::size_t slot = SlotOf(keys_[i], keys.size());
    while (keys[slot] != 0) slot = (slot + 1) & (keys.size() - 1);
    keys[slot] = keys_[i];
    best[slot] = best_[i];
  }
  keys_ = std::move(keys);
  best_ = std::move(best);
}

int BestHoldMemo::BestHold(Stoplight& strategy, const std::array<int, 5>& cards) {
  const Form form = FormOf(cards);
  const std::uint32_t best = BestPatterns(strategy, form);
  // Pattern p of the dealt order holds the same cards as pattern q of the form's hand.
  std::uint32_t q[kHoldPatterns];
  q[0] = 0;
  if (best & 1u) return 0;
  for (int p = 1; p < kHoldPatterns; ++p) {
    const int lowest = std::countr_zero(static_cast<unsigned>(p));  // position 4 - lowest
    q[p] = q[p & (p - 1)] | 1u << (4 - form.sortedAt[static_cast<std::size_t>(4 - lowest)]);
    if (best >> q[p] & 1u) return p;
  }
  return 0;
}

}  // namespace poker
