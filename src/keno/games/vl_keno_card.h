#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "keno/engine/keno_card.h"

// One cell of a stored multiplier table; denom is the denomination's index, not its value.
struct VLKenoMultiplierInformation {
  std::int32_t multiplier = 1;
  std::int32_t bet = 0;
  std::int32_t pick = 0;
  std::int32_t denom = 0;
};

// A Varnel card's stored multipliers, as one save file holds them.
struct VLKenoMultiplierSaveFile {
  static constexpr std::size_t kMaxEntries = 11 * 9 * 16;

  std::int32_t cardIndex = 0;
  std::optional<std::vector<VLKenoMultiplierInformation>> multipliersCurrentSave;
  std::optional<std::vector<VLKenoMultiplierInformation>> multipliersNextSave;

  // The record's text, keys in the file's order (cardIndex, then the two tables; each entry
  // multiplier, bet, pick, denom).
  std::string OrderedJsonText() const;
};

void from_json(const nlohmann::json& json, VLKenoMultiplierInformation& entry);
void from_json(const nlohmann::json& json, VLKenoMultiplierSaveFile& file);

// A keno card that carries a next-game multiplier per playing configuration: its bet (0 to 10),
// its picks (0 to 8) and the denomination (one of 16). The current table pays the game being
// played; the next table holds what a game earned for the next one at the same configuration.
// Outside the tables every read answers 1 and every write is dropped.
class VLKenoCard : public KenoCard {
public:
  static constexpr int kBets = 11;
  static constexpr int kPicks = 9;
  static constexpr int kDenoms = 16;
  static constexpr int kMaxMultiplier = 12;
  using MultiplierTable = std::array<std::array<std::array<std::int32_t, kDenoms>, kPicks>, kBets>;

  VLKenoCard(int index, const KenoSaveHandler::KenoCardSaveData* saved, int length);

  MultiplierTable MultipliersCurrentTable;
  MultiplierTable MultipliersNextTable;

  // -1 (logged) for a denomination that is not one of the 16.
  static int GetIndexFromDenom(int denom);
  static MultiplierTable TableOfOnes();

  int MultiplierCurrent() const;
  int MultiplierNext() const;
  bool HasCurrentMultiplier() const { return MultiplierCurrent() > 1; }
  bool HasNextMultiplier() const { return MultiplierNext() > 1; }
  // The card's win at multiplier 1.
  int BaseWinnings() const;
  // The card's win times its current multiplier; the game-wide multiplier plays no part.
  int Winnings() const override;
  // At the card's own current multiplier; the game's is not used.
  int WinningsFor(int hits, int multiplier) const override;

  void SetMultiplierCurrent(int multiplier);
  void SetMultiplierNext(int multiplier);
  // The next table as SetMultiplierNext with multiplier would leave it; this card's is unchanged.
  MultiplierTable NextTableWith(int multiplier) const;

  // Replaces each table the record holds; a table whose entries do not all fit stays as it was.
  void OnMultiplierSaveDataLoaded(const std::optional<VLKenoMultiplierSaveFile>& saveFile);
  // Cells no entry names read 1; a value outside 1 to 12 reads 1 (logged). None (logged) when an
  // entry names a cell outside the table or there are more entries than cells.
  std::optional<MultiplierTable> ConvertSaveDataToMultiplierTable(
      const std::vector<VLKenoMultiplierInformation>& entries) const;
  // One entry per cell: bet, then picks, then denomination index.
  static std::vector<VLKenoMultiplierInformation> GetInformation(const MultiplierTable& table);
  // The save file's text of a card's two tables: the OrderedJsonText of their entries, written
  // straight from the tables.
  static std::string SaveFileText(std::int32_t cardIndex, const MultiplierTable& current, const MultiplierTable& next);

private:
  struct Key {
    int bet;
    int picks;
    int denom;
  };
  // None outside the tables; an unknown denomination is logged once per card.
  std::optional<Key> CurrentKey() const;
  static std::int32_t Read(const MultiplierTable& table, const std::optional<Key>& key);
  static void Write(MultiplierTable& table, const std::optional<Key>& key, int multiplier);

  mutable int unknownDenomLogged_ = 0;
};
