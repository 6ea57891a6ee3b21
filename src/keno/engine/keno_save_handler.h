#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/game.h"

class KenoCard;

// The saved picks: one plain JSON file per game under the user folder's "KenoGamePicks/".
// Written through a temporary file renamed over the old one, so a crash mid-write keeps the
// previous picks. Main thread only.
class KenoSaveHandler {
public:
  class KenoCardValueSaveData {
  public:
    KenoCardValueSaveData() = default;
    KenoCardValueSaveData(int number, bool isPicked) : _number(number), _isPicked(isPicked) {}
    int Number() const { return _number; }
    bool IsPicked() const { return _isPicked; }
    int _number = 0;
    bool _isPicked = false;
  };
  class KenoCardSaveData {
  public:
    const std::vector<KenoCardValueSaveData>& Values() const { return _values; }
    std::vector<KenoCardValueSaveData> _values;
  };
  class KenoCardsSaveData {
  public:
    const std::vector<KenoCardSaveData>& CardData() const { return _cardData; }
    std::vector<KenoCardSaveData> _cardData;
  };

  // Nothing without cards. A write that fails is logged; the old file stays.
  static void SaveCards(Game game, const std::vector<std::shared_ptr<KenoCard>>& cards);
  // None for a missing, empty or unreadable file (logged when it exists but does not parse),
  // and for one larger than kMaxFileBytes, which is not read (logged).
  static std::optional<KenoCardsSaveData> LoadSavedCards(Game game);
  // Eight cards of 80 numbers take some 22 KB.
  static constexpr std::size_t kMaxFileBytes = 128 * 1024;
  // Ends in a slash.
  static std::string GetSavePath();
  static std::filesystem::path FileFor(Game game);
  static constexpr int kHighestNumber = 80;
  // Why a saved card cannot be restored, or none when it can: it must hold the numbers 1 to
  // length, each once, in order, with at most maximumPicks of them marked.
  static std::optional<std::string> RefusalOf(const KenoCardSaveData& card, int length, int maximumPicks);
};
