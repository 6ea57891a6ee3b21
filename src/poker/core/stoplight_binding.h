#pragma once

#include <array>
#include <memory>

#include "poker/core/best_hold_memo.h"
#include "poker/core/paytable.h"
#include "poker/core/stoplight.h"

namespace poker {

// The one cached strategy object, the family it serves and the best holds it has given.
struct ActiveStoplightGame {
  Paytable::Family family;
  std::unique_ptr<Stoplight> stoplight;
  BestHoldMemo bestHolds;
};

// Entry points of the hold advisor, keyed by paytable family. Main thread only: the cache is a
// plain static.
class StoplightBinding {
public:
  // A new strategy object for the family, which becomes the cache; null (and an error line)
  // for a family without a strategy. The cache owns the object.
  static Stoplight* GetGame(Paytable::Family family);
  // Verdict per hold pattern (1 best, 2 second, 3 other); all zeros without a strategy.
  static std::array<int, kHoldPatterns> CheckHand(Paytable::Family family, int cardA, int cardB,
                                                  int cardC, int cardD, int cardE);
  // The lowest pattern with verdict 1 of CheckHand, 0 without a strategy. Remembered by the
  // hand's form where the suits play alike, as the auto-play dealer asks for many hands.
  static int BestHold(Paytable::Family family, const std::array<int, 5>& cards);
  // Best expected value (coins per five-coin bet), -1 without a strategy.
  static double GetEV(Paytable::Family family, int cardA, int cardB, int cardC, int cardD,
                      int cardE);
  static bool HasStoplightFile(Paytable::Family family);
  // A new strategy object of the family's class, ready for its first hand; null without one.
  static std::unique_ptr<Stoplight> MakeStrategy(Paytable::Family family);
  static void ResetForTests();

private:
  // The cached strategy when it serves family, else a new one.
  static Stoplight* CachedGame(Paytable::Family family);

  static std::unique_ptr<ActiveStoplightGame> activeStoplight;
};

}  // namespace poker
