#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "poker/core/paytable.h"

class Card;

// The bonus-card maps: for every four-card combination, the card that completes it. A map is one
// byte per combination in the lexicographic order of the four sorted card indices, or a single
// byte that serves every combination.
class MirevaleMapInterface {
public:
  static constexpr int kCombinationCount = 270725;  // 52 choose 4

  // rank + 13 x suit; a rank outside Two..Ace counts as -1, a suit outside the four as -13.
  static int GetCardIndexForByteMap(const Card& card);
  // The combination's place among all four-card subsets of 0..51; the indices sorted ascending.
  static int Get4CardHandIndex(const std::array<int, 4>& sortedIndices);
  // A new card whose index is value; null (logged) outside 0..51.
  static std::shared_ptr<Card> GetCardFromByteMapIndex(int value);
  // The map's byte for the four cards (any order); the one byte of a single-byte map.
  static int BonusCardIndexFor(std::span<const std::uint8_t> map, std::array<int, 4> cardIndices);
  // Why the bytes cannot serve as a map: a length other than 1 or one per combination, a byte
  // above 51, or a byte that is one of its own four cards. Empty for a sound map.
  static std::string FindMapFault(std::span<const std::uint8_t> map);

  // "Mirevale/<member name>.txt", the member name without one final "A".
  static std::string MapPathForFamily(Paytable::Family family);
  // Reads the family's map under the packaged data; the callback gets the bytes of a sound map
  // only. A missing, unreadable or faulty map is logged and the callback is not called.
  static engine::Routine LoadByteMapForPaytable(Paytable::Family family,
                                                std::function<void(std::vector<std::uint8_t>)> callback);

  static int NChooseR(int n, int r);
  static int Factorial(int n);
};
