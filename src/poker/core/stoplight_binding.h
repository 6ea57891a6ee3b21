#pragma once

#include <array>
#include <memory>

#include "poker/core/paytable.h"
#include "poker/core/stoplight.h"

namespace poker {

// The one cached strategy object and the family it serves.
struct ActiveStoplightGame {
  Paytable::Family family;
  std::unique_ptr<Stoplight> stoplight;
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
  // Best expected value (coins per five-coin bet), -1 without a strategy.
  static double GetEV(Paytable::Family family, int cardA, int cardB, int cardC, int cardD,
                      int cardE);
  static bool HasStoplightFile(Paytable::Family family);
  // A new strategy object of the family's class, ready for its first hand; null without one.
  static std::unique_ptr<Stoplight> MakeStrategy(Paytable::Family family);
  static void ResetForTests();

private:
  static std::unique_ptr<ActiveStoplightGame> activeStoplight;
};

}  // namespace poker
