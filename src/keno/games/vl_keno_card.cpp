/*
 * Holds a card's multiplier tables, looks them up by the current bet, pick count and denomination,
 * and moves them to and from JSON. Reads and writes go through CurrentKey, which works out the
 * cell afresh from live state, so changing the bet or picks switches cells without copying
 * anything. Loading runs from_json, then ConvertSaveDataToMultiplierTable, which checks the
 * entries before a table is replaced. Saving has two writers, OrderedJsonText for entry lists and
 * SaveFileText for tables, and their output must match for the same data.
 */
#include "keno/games/vl_keno_card.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <limits>

#include <nlohmann/json.hpp>

#include "economy/credit_manager.h"
#include "engine/json_number.h"
#include "keno/engine/keno_win_helper.h"
#include "shell/log_manager.h"

namespace {

// The position in this list is what tables and save files store as denom, so 25 is kept as 3;
// reordering or inserting values would shift the meaning of stored entries.
constexpr std::array<int, VLKenoCard::kDenoms> kDenomValues{1,    5,     10,    25,    100,    500,    1000,   2500,
                                                        5000, 10000, 25000, 50000, 100000, 250000, 500000, 1000000};

void AppendInt(std::string& text, std::int32_t value) {
  // Room for the longest value, -2147483648 at 11 characters; to_chars writes no terminator, so
  // the end pointer marks the length.
  std::array<char, 12> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  text.append(digits.data(), end);
}

// Written by hand: a general JSON writer with ordered keys takes ten times as long for the
// 3,168 entries a card saves at every Rollup.
void AppendEntries(std::string& text, const std::optional<std::vector<VLKenoMultiplierInformation>>& entries) {
  // A missing table is written as null, which the load skips because it is not an array.
  if (!entries) {
    text += "null";
    return;
  }
  text += '[';
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const VLKenoMultiplierInformation& entry = (*entries)[i];
    if (i > 0) text += ',';
    text += R"({"multiplier":)";
    AppendInt(text, entry.multiplier);
    text += R"(,"bet":)";
    AppendInt(text, entry.bet);
    text += R"(,"pick":)";
    AppendInt(text, entry.pick);
    text += R"(,"denom":)";
    AppendInt(text, entry.denom);
    text += '}';
  }
  text += ']';
}

bool Inside(int value, int size) { return value >= 0 && value < size; }

}  // namespace

std::string VLKenoMultiplierSaveFile::OrderedJsonText() const {
  std::string text;
  // One entry takes up to 47 characters with its comma and a two-digit multiplier, so 96 per cell
  // covers the entry in both tables.
  text.reserve(128 + 96 * kMaxEntries);
  text += R"({"cardIndex":)";
  AppendInt(text, cardIndex);
  text += R"(,"multipliersCurrentSave":)";
  AppendEntries(text, multipliersCurrentSave);
  text += R"(,"multipliersNextSave":)";
  AppendEntries(text, multipliersNextSave);
  text += '}';
  return text;
}

namespace {

// Whole JSON integers only, as the card's picks are read: 11.9, 1e300 or 4294967308 (which a
// 32-bit conversion reads as 12) make the file one the load refuses, logged.
std::int32_t WholeField(const nlohmann::json& json, const char* name) {
  const nlohmann::json& value = json.at(name);
  const auto number = engine::JsonWholeNumber(value, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max());
  if (!number)
    throw nlohmann::json::type_error::create(302, std::string(name) + " is not a whole 32-bit number: " + value.dump(),
                                             &value);
  return static_cast<std::int32_t>(*number);
}

}  // namespace

// All four fields are required: WholeField throws on a missing key, and one bad entry ends the
// parse of the whole file.
void from_json(const nlohmann::json& json, VLKenoMultiplierInformation& entry) {
  entry.multiplier = WholeField(json, "multiplier");
  entry.bet = WholeField(json, "bet");
  entry.pick = WholeField(json, "pick");
  entry.denom = WholeField(json, "denom");
}

void from_json(const nlohmann::json& json, VLKenoMultiplierSaveFile& file) {
  file.cardIndex = json.contains("cardIndex") ? WholeField(json, "cardIndex") : 0;
  for (auto [key, table] : {std::pair{"multipliersCurrentSave", &file.multipliersCurrentSave},
                            std::pair{"multipliersNextSave", &file.multipliersNextSave}}) {
    // An absent or non-array table leaves the optional as it was; if that is empty,
    // OnMultiplierSaveDataLoaded keeps the card's table.
    const auto found = json.find(key);
    if (found != json.end() && found->is_array())
      *table = found->get<std::vector<VLKenoMultiplierInformation>>();
  }
}

VLKenoCard::VLKenoCard(int index, const KenoSaveHandler::KenoCardSaveData* saved, int length)
    : KenoCard(index, saved, length), MultipliersCurrentTable(TableOfOnes()), MultipliersNextTable(TableOfOnes()) {}

int VLKenoCard::GetIndexFromDenom(int denom) {
  for (std::size_t i = 0; i < kDenomValues.size(); ++i)
    if (kDenomValues[i] == denom) return static_cast<int>(i);
  LogManager::LogError("Denom not accounted for in switch statement.");
  return -1;
}

VLKenoCard::MultiplierTable VLKenoCard::TableOfOnes() {
  MultiplierTable table;
  for (auto& picks : table)
    for (auto& denoms : picks) denoms.fill(1);
  return table;
}

std::optional<VLKenoCard::Key> VLKenoCard::CurrentKey() const {
  const int denom = CreditManager::Denom();
  const bool known = std::find(kDenomValues.begin(), kDenomValues.end(), denom) != kDenomValues.end();
  if (!known) {
    // Once per card and denomination: the rows ask for the key many times a frame.
    if (unknownDenomLogged_ != denom) {
      unknownDenomLogged_ = denom;
      // Called for its log line; the -1 it returns is dropped.
      GetIndexFromDenom(denom);
    }
    return std::nullopt;
  }
  const int picks = Picked();
  // Bet 11 or 9 picks would be past the table's end, so such a configuration has no cell.
  if (!Inside(Bet, kBets) || !Inside(picks, kPicks)) return std::nullopt;
  return Key{Bet, picks, GetIndexFromDenom(denom)};
}

std::int32_t VLKenoCard::Read(const MultiplierTable& table, const std::optional<Key>& key) {
  // 1 is the neutral factor, so a card without a cell pays its base win.
  if (!key) return 1;
  return table[static_cast<std::size_t>(key->bet)][static_cast<std::size_t>(key->picks)]
              [static_cast<std::size_t>(key->denom)];
}

void VLKenoCard::Write(MultiplierTable& table, const std::optional<Key>& key, int multiplier) {
  if (!key) return;
  table[static_cast<std::size_t>(key->bet)][static_cast<std::size_t>(key->picks)][static_cast<std::size_t>(key->denom)] =
      multiplier;
}

int VLKenoCard::MultiplierCurrent() const { return Read(MultipliersCurrentTable, CurrentKey()); }

int VLKenoCard::MultiplierNext() const { return Read(MultipliersNextTable, CurrentKey()); }

int VLKenoCard::BaseWinnings() const { return KenoWinHelper::CalculateWinnings(*this, Bet, 1); }

int VLKenoCard::Winnings() const { return KenoWinHelper::CalculateWinnings(*this, Bet, MultiplierCurrent()); }

int VLKenoCard::WinningsFor(int hits, int) const {
  return KenoWinHelper::CalculateWinnings(Picked(), hits, Bet, MultiplierCurrent());
}

// Writes the cell of the configuration in force at the call; a later change of bet, picks or
// denomination makes MultiplierCurrent read another cell.
void VLKenoCard::SetMultiplierCurrent(int multiplier) { Write(MultipliersCurrentTable, CurrentKey(), multiplier); }

void VLKenoCard::SetMultiplierNext(int multiplier) { Write(MultipliersNextTable, CurrentKey(), multiplier); }

VLKenoCard::MultiplierTable VLKenoCard::NextTableWith(int multiplier) const {
  // Works on a copy, so the result can go to SaveFileText while the card keeps its own table.
  MultiplierTable next = MultipliersNextTable;
  Write(next, CurrentKey(), multiplier);
  return next;
}

// The tables are handled separately, so a refused current table does not stop the next one from
// loading.
void VLKenoCard::OnMultiplierSaveDataLoaded(const std::optional<VLKenoMultiplierSaveFile>& saveFile) {
  if (!saveFile) return;
  if (saveFile->multipliersCurrentSave)
    if (auto table = ConvertSaveDataToMultiplierTable(*saveFile->multipliersCurrentSave))
      MultipliersCurrentTable = *table;
  if (saveFile->multipliersNextSave)
    if (auto table = ConvertSaveDataToMultiplierTable(*saveFile->multipliersNextSave)) MultipliersNextTable = *table;
}

std::optional<VLKenoCard::MultiplierTable> VLKenoCard::ConvertSaveDataToMultiplierTable(
    const std::vector<VLKenoMultiplierInformation>& entries) const {
  if (entries.size() > VLKenoMultiplierSaveFile::kMaxEntries) {
    LogManager::LogException("Multiplier save file of card " + std::to_string(Index) + " holds " +
                             std::to_string(entries.size()) + " entries; its table is kept");
    return std::nullopt;
  }
  // Filling a local table means a bad entry found midway discards the partial work; when two
  // entries name the same cell, the later one wins.
  MultiplierTable table = TableOfOnes();
  bool loggedValue = false;
  for (const VLKenoMultiplierInformation& entry : entries) {
    if (!Inside(entry.bet, kBets) || !Inside(entry.pick, kPicks) || !Inside(entry.denom, kDenoms)) {
      LogManager::LogException("Multiplier save entry outside the table (bet " + std::to_string(entry.bet) +
                               ", pick " + std::to_string(entry.pick) + ", denom " + std::to_string(entry.denom) +
                               "); the table is kept");
      return std::nullopt;
    }
    int multiplier = entry.multiplier;
    // A bad value costs one cell, while a bad index refuses the table: 13 or 0 becomes 1, and just
    // the first such value in a call is logged.
    if (multiplier < 1 || multiplier > kMaxMultiplier) {
      if (!loggedValue)
        LogManager::LogWarning("Multiplier save value " + std::to_string(multiplier) + " of card " +
                               std::to_string(Index) + " read as 1");
      loggedValue = true;
      multiplier = 1;
    }
    table[static_cast<std::size_t>(entry.bet)][static_cast<std::size_t>(entry.pick)]
         [static_cast<std::size_t>(entry.denom)] = multiplier;
  }
  return table;
}

std::vector<VLKenoMultiplierInformation> VLKenoCard::GetInformation(const MultiplierTable& table) {
  std::vector<VLKenoMultiplierInformation> entries;
  entries.reserve(VLKenoMultiplierSaveFile::kMaxEntries);
  // This nesting matches CellTails and WriteTable, so the entry for bet 1, pick 0, denom 0 is
  // number 144 counting from 0.
  for (int bet = 0; bet < kBets; ++bet)
    for (int pick = 0; pick < kPicks; ++pick)
      for (int denom = 0; denom < kDenoms; ++denom)
        entries.push_back({table[static_cast<std::size_t>(bet)][static_cast<std::size_t>(pick)]
                                [static_cast<std::size_t>(denom)],
                           bet, pick, denom});
  return entries;
}

namespace {

// What follows a cell's multiplier up to the next cell's: its bet, pick and denomination, and the
// next entry's opening. Cut to the longest, so each is copied with one fixed-size move.
struct CellTail {
  // The longest tail, with a two-digit bet and denomination, is 45 characters: 30 for the fields
  // and brace, and 15 for kNextEntry.
  static constexpr std::size_t kCapacity = 48;
  std::array<char, kCapacity> text{};
  std::size_t length = 0;
};

constexpr std::string_view kEntryOpening = R"({"multiplier":)";
constexpr std::string_view kNextEntry = R"(,{"multiplier":)";
constexpr std::size_t kCells = VLKenoMultiplierSaveFile::kMaxEntries;

// Built on first use and shared by the length and writing passes, which step through it with a
// running cell counter.
const std::array<CellTail, kCells>& CellTails() {
  static const std::array<CellTail, kCells> tails = [] {
    std::array<CellTail, kCells> made{};
    std::size_t cell = 0;
    for (int bet = 0; bet < VLKenoCard::kBets; ++bet)
      for (int pick = 0; pick < VLKenoCard::kPicks; ++pick)
        for (int denom = 0; denom < VLKenoCard::kDenoms; ++denom) {
          std::string tail = R"(,"bet":)";
          AppendInt(tail, bet);
          tail += R"(,"pick":)";
          AppendInt(tail, pick);
          tail += R"(,"denom":)";
          AppendInt(tail, denom);
          tail += '}';
          tail += kNextEntry;
          // A longer key name or more digits must still fit kCapacity, since the copy takes the
          // tail's full size.
          std::memcpy(made[cell].text.data(), tail.data(), tail.size());
          made[cell++].length = tail.size();
        }
    return made;
  }();
  return tails;
}

// The widest an int32 is written, and the slack that the fixed-size moves may write past the end.
constexpr std::size_t kIntWidth = 11;
// The final cell's move shows the need: 32 characters of text remain there, counting the two
// closing brackets, and 48 are written, so 16 land past the end.
constexpr std::size_t kSlack = CellTail::kCapacity;

// Must give exactly the count WriteInt produces, since the buffer is sized from it. Values 1 to 12
// take the short branches; the setters do not clamp, so to_chars handles the rest.
std::size_t IntWidth(std::int32_t value) {
  if (value >= 0 && value < 10) return 1;
  if (value >= 10 && value < 100) return 2;
  std::array<char, kIntWidth + 1> digits{};
  return static_cast<std::size_t>(std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr - digits.data());
}

char* WriteInt(char* at, std::int32_t value) {
  if (value >= 0 && value < 10) {
    *at = static_cast<char>('0' + value);
    return at + 1;
  }
  return std::to_chars(at, at + kIntWidth, value).ptr;
}

std::size_t TableTextLength(const VLKenoCard::MultiplierTable& table) {
  const std::array<CellTail, kCells>& tails = CellTails();
  // The sum is 1 + 14 + 1 - 15 = 1: both brackets and the first opening, less the opening that the
  // last tail carries in excess. A lone cell holding 1 at bet, pick and denom 0 would add 1 + 43,
  // giving 45.
  std::size_t length = 1 + kEntryOpening.size() + 1 - kNextEntry.size();  // [ ... ]
  std::size_t cell = 0;
  for (const auto& picks : table)
    for (const auto& denoms : picks)
      for (const std::int32_t multiplier : denoms) length += IntWidth(multiplier) + tails[cell++].length;
  return length;
}

char* WriteTable(char* at, const VLKenoCard::MultiplierTable& table) {
  const std::array<CellTail, kCells>& tails = CellTails();
  *at++ = '[';
  std::memcpy(at, kEntryOpening.data(), kEntryOpening.size());
  at += kEntryOpening.size();
  std::size_t cell = 0;
  for (const auto& picks : table)
    for (const auto& denoms : picks)
      for (const std::int32_t multiplier : denoms) {
        at = WriteInt(at, multiplier);
        const CellTail& tail = tails[cell++];
        // Copies 48 characters but advances by the real length; the surplus is overwritten by
        // whatever is written next.
        std::memcpy(at, tail.text.data(), CellTail::kCapacity);
        at += tail.length;
      }
  at -= kNextEntry.size();  // the last entry opens none
  *at++ = ']';
  return at;
}

}  // namespace

std::string VLKenoCard::SaveFileText(std::int32_t cardIndex, const MultiplierTable& current,
                                     const MultiplierTable& next) {
  std::string head = R"({"cardIndex":)";
  AppendInt(head, cardIndex);
  head += R"(,"multipliersCurrentSave":)";
  constexpr std::string_view kBetween = R"(,"multipliersNextSave":)";
  // The final 1 is the closing brace. Measuring comes before writing because WriteTable relies on
  // the buffer being large enough.
  const std::size_t length = head.size() + TableTextLength(current) + kBetween.size() + TableTextLength(next) + 1;
  std::string text(length + kSlack, '\0');
  char* at = text.data();
  std::memcpy(at, head.data(), head.size());
  at = WriteTable(at + head.size(), current);
  std::memcpy(at, kBetween.data(), kBetween.size());
  at = WriteTable(at + kBetween.size(), next);
  *at = '}';
  // Drops the slack, including any surplus tail characters left after the brace.
  text.resize(length);
  return text;
}
