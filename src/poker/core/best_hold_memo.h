#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace poker {

class Stoplight;

// The best holds of the hands advised so far, kept by each hand's form without suits: its suits'
// rank sets, largest first, and the joker. Where an evaluator treats every suit alike, relabelling
// the suits of a hand changes none of its outcome counts, so every hand of one form has the
// verdicts of the form's own hand, moved to its order of cards; the memo keeps the best patterns
// of that hand and works each dealt order out from them.
class BestHoldMemo {
public:
  // The lowest-numbered best hold of five distinct codes of the strategy's deck, exactly as the
  // strategy's freshHoldArray rates them. The strategy's evaluator must treat the suits alike.
  int BestHold(Stoplight& strategy, const std::array<int, 5>& cards);
  std::size_t Forms() const { return used_; }

private:
  struct Form {
    // One more than the colex rank of the form's own hand, which names the form.
    std::uint32_t key = 0;
    // The form's own hand in ascending order, and where each dealt card went in it.
    std::array<int, 5> codes{};
    std::array<int, 5> sortedAt{};
  };
  static Form FormOf(const std::array<int, 5>& cards);
  // Bit q set for each pattern q of the form's own hand that is best.
  std::uint32_t BestPatterns(Stoplight& strategy, const Form& form);
  void Grow();

  // Open addressing, a slot the key in its high half and the best patterns in its low half;
  // key 0 is a free slot.
  std::vector<std::uint64_t> slots_;
  std::size_t used_ = 0;
};

}  // namespace poker
