/*
 * Finds the bonus card for four cards through a table with one byte per combination. The loader
 * reads a family's table, checks it and hands the bytes to its callback; BonusCardIndexFor sorts
 * the four card indices, ranks the combination and reads the byte at that rank. Get4CardHandIndex
 * and the nested loops of FindMapFault must keep the same order, or the check would compare bytes
 * with the wrong cards. The functions are static and keep no state between calls.
 */
#include "poker/games/reels/mirevale_map_interface.h"

#include <algorithm>

#include "engine/packaged_file.h"
#include "engine/routine.h"
#include "poker/core/card.h"
#include "poker/core/pack.h"
#include "shell/log_manager.h"

namespace {

constexpr int kDeckSize = 52;

// A product of three consecutive integers is divisible by 6, so the division is exact.
int Choose3(int n) { return n * (n - 1) * (n - 2) / 6; }
int Choose2(int n) { return n * (n - 1) / 2; }

}  // namespace

int MirevaleMapInterface::GetCardIndexForByteMap(const Card& card) {
  const int rank = card.Rank >= Card::Two && card.Rank <= Card::Ace ? static_cast<int>(card.Rank) : -1;
  const int suit = card.Suit >= Card::Spades && card.Suit <= Card::Diamonds ? static_cast<int>(card.Suit) : -1;
  return rank + 13 * suit;
}

// Counts the combinations that come before this one: those with a smaller first card, then a
// smaller second, third and fourth. {0, 1, 2, 5} gives 2, {0, 1, 3, 4} gives 49, and {1, 2, 3, 4}
// gives Choose3(51) = 20825.
int MirevaleMapInterface::Get4CardHandIndex(const std::array<int, 4>& c) {
  int index = 0;
  for (int i = 0; i < c[0]; ++i) index += Choose3(kDeckSize - 1 - i);
  for (int j = c[0] + 1; j < c[1]; ++j) index += Choose2(kDeckSize - 1 - j);
  for (int k = c[1] + 1; k < c[2]; ++k) index += kDeckSize - 1 - k;
  return index + (c[3] - c[2] - 1);
}

std::shared_ptr<Card> MirevaleMapInterface::GetCardFromByteMapIndex(int value) {
  if (value < 0 || value >= kDeckSize) {
    LogManager::LogError("Card not found " + std::to_string(value));
    return nullptr;
  }
  return Pack::CreateCard(value);
}

int MirevaleMapInterface::BonusCardIndexFor(std::span<const std::uint8_t> map, std::array<int, 4> cardIndices) {
  if (map.size() == 1) return map[0];
  // The ranking needs ascending order; cardIndices is a copy, so the caller's array keeps its own.
  std::sort(cardIndices.begin(), cardIndices.end());
  const int index = Get4CardHandIndex(cardIndices);
  // A rank past the end, as with an empty map, gives -1, which callers must test for before using
  // the result as a card.
  if (index < 0 || static_cast<std::size_t>(index) >= map.size()) return -1;
  return map[static_cast<std::size_t>(index)];
}

std::string MirevaleMapInterface::FindMapFault(std::span<const std::uint8_t> map) {
  if (map.size() == 1) return map[0] < kDeckSize ? "" : "the card index " + std::to_string(map[0]) + " is above 51";
  // Must come before the loops, which read map[i] for 270725 values of i without a bounds test.
  if (map.size() != static_cast<std::size_t>(kCombinationCount))
    return "the map holds " + std::to_string(map.size()) + " bytes, not 1 or " + std::to_string(kCombinationCount);
  // Walks the combinations in map order, so byte i meets the four cards of combination i.
  std::size_t i = 0;
  for (int a = 0; a < kDeckSize; ++a)
    for (int b = a + 1; b < kDeckSize; ++b)
      for (int c = b + 1; c < kDeckSize; ++c)
        for (int d = c + 1; d < kDeckSize; ++d, ++i) {
          const int card = map[i];
          if (card >= kDeckSize) return "byte " + std::to_string(i) + " holds " + std::to_string(card) + ", above 51";
          if (card == a || card == b || card == c || card == d)
            return "byte " + std::to_string(i) + " repeats one of its own four cards";
        }
  return "";
}

std::string MirevaleMapInterface::MapPathForFamily(Paytable::Family family) {
  std::string name = Paytable::GetFamilyName(family);
  // Families whose names differ just by a final A share one map file.
  if (!name.empty() && name.back() == 'A') name.pop_back();
  return "Mirevale/" + name + ".txt";
}

// A coroutine: family and callback are taken by value, so they last through the wait for the file.
engine::Routine MirevaleMapInterface::LoadByteMapForPaytable(Paytable::Family family,
                                                             std::function<void(std::vector<std::uint8_t>)> callback) {
  const std::string path = MapPathForFamily(family);
  engine::PackagedFileRead read = co_await engine::ReadPackagedFileAsync(path);
  if (!read.Succeeded()) {
    LogManager::LogError("Error loading mirevale file: " + read.path);
    LogManager::LogError(read.error);
    co_return;
  }
  if (const std::string fault = FindMapFault(read.bytes); !fault.empty()) {
    LogManager::LogError("Error loading mirevale file: " + read.path);
    LogManager::LogError(fault);
    co_return;
  }
  if (callback) callback(std::move(read.bytes));
}

int MirevaleMapInterface::NChooseR(int n, int r) {
  if (r <= 1) return n;
  // For 52 and 4 the product is 6497400, and 6497400 / 24 = 270725, the value of
  // kCombinationCount.
  long long product = 1;
  for (int i = 0; i < r; ++i) product *= n - i;
  return static_cast<int>(product / Factorial(r));
}

// 0 and 1 give 1; 12 is the largest n whose result fits a 32-bit int.
int MirevaleMapInterface::Factorial(int n) {
  int result = 1;
  for (int i = 2; i <= n; ++i) result *= i;
  return result;
}
