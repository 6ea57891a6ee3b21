/*
 * Turns the verdicts of StoplightBinding into hold flags for the five cards. The cards go to the
 * binding, the winning pattern numbers are picked from its answer, and each number is unpacked
 * into flags. No state is kept here: the binding holds the strategy between calls, and its
 * BestHold calls back into GetBestHold for some families.
 */
#include "poker/core/poker_stoplight.h"

#include "poker/core/stoplight_binding.h"

namespace poker {

namespace {

std::array<int, kHoldPatterns> Verdicts(const std::array<int, 5>& cards,
                                        Paytable::Family family) {
  return StoplightBinding::CheckHand(family, cards[0], cards[1], cards[2], cards[3], cards[4]);
}

}  // namespace

void PokerStoplight::GetHoldPatterns(const std::array<int, 5>& cards,
                                     Paytable::Family paytableFamily,
                                     std::vector<HoldFlags>& greenHolds,
                                     std::vector<HoldFlags>& yellowHolds) {
  std::vector<int> green;
  std::vector<int> yellow;
  // A failed CheckHand gives all zeros, which match neither verdict 1 nor 2, so both output lists
  // stay as they came in.
  OrganiseHolds(Verdicts(cards, paytableFamily), green, yellow);
  for (const int index : green) greenHolds.push_back(CalculateHold(index));
  for (const int index : yellow) yellowHolds.push_back(CalculateHold(index));
}

HoldFlags PokerStoplight::GetBestHoldPattern(const std::array<int, 5>& cards,
                                             Paytable::Family paytableFamily) {
  return CalculateHold(StoplightBinding::BestHold(paytableFamily, cards));
}

int PokerStoplight::GetBestHold(const std::array<int, kHoldPatterns>& bestHolds) {
  for (int i = 0; i < kHoldPatterns; ++i) {
    if (bestHolds[i] == 1) return i;
  }
  return 0;
}

void PokerStoplight::OrganiseHolds(const std::array<int, kHoldPatterns>& bestHolds,
                                   std::vector<int>& greenIndices,
                                   std::vector<int>& yellowIndices) {
  for (int i = 0; i < kHoldPatterns; ++i) {
    if (bestHolds[i] == 1) greenIndices.push_back(i);
    if (bestHolds[i] == 2) yellowIndices.push_back(i);
  }
}

HoldFlags PokerStoplight::CalculateHold(int index) {
  HoldFlags holds{};
  // Index 20 is 16 + 4, so entries 0 and 2 are set: the first and third cards are held.
  for (int p = 0; p < 5; ++p) holds[p] = (index & (1 << (4 - p))) != 0;
  return holds;
}

}  // namespace poker
