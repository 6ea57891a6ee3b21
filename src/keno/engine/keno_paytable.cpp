/*
 * Holds the keno pay tables and looks up what a number of hits pays for a number of picks. A table
 * is a list of rows: the row sits at index picks - 1 and the amount in it at index hits - 1. All
 * tables are built together at the first lookup, when RowsFor gives each key a shared table, a
 * cut-down copy of one, or rows from DistinctTable. GetPaytable then finds a table by key, and
 * PayFor reads it through GetWinsForPick. KeyName and ParseKey turn keys into text and back.
 */
#include "keno/engine/keno_paytable.h"

#include <charconv>
#include <memory>

#include <fmt/format.h>

#include "shell/log_manager.h"

namespace {

using Row = KenoPaytable::Row;
using Rows = std::vector<Row>;

// Holds the place of a pick count that pays nothing, since the rows after it are found by
// position. The parentheses give a count and a value; braces would list two entries.
Row Zeros(int entries) { return Row(static_cast<std::size_t>(entries), 0); }

// The 1-pick row pays nothing in every table; the rest follows it.
Rows WithFirstRow(Rows rest) {
  // Moves the listed rows back by one, so the first row a caller writes is the one for 2 picks, at
  // index 1.
  rest.insert(rest.begin(), Row{0});
  return rest;
}

// A table's rows from 3 picks on, under a 2-pick row of one entry 0.
Rows WithShortTwoPickRow(const Rows& rows, std::size_t lastRow) {
  // Two hits on 2 picks lie past the single entry, for which PayFor gives 0.
  Rows built{Row{0}, Row{0}};
  // lastRow is copied too and must be below rows.size(), as operator[] does not check. Starting at
  // 2 keeps each copied row at its old index.
  for (std::size_t r = 2; r <= lastRow; ++r) built.push_back(rows[r]);
  return built;
}

// To read a row: 5 picks use index 4, {0, 0, 3, 13, 838}, so 3 hits pay 3, 4 hits 13 and 5 hits
// 838. RowsFor gives these rows to six keys and builds KenoTable31 from them, so a changed amount
// reaches all of those.
const Rows& Table00() {
  static const Rows rows = WithFirstRow({{0, 15},
                                         {0, 2, 48},
                                         {0, 2, 5, 100},
                                         {0, 0, 3, 13, 838},
                                         {0, 0, 3, 4, 75, 1660},
                                         {0, 0, 1, 2, 22, 422, 7000},
                                         {0, 0, 0, 2, 13, 100, 1670, 10000},
                                         {0, 0, 0, 1, 6, 44, 362, 4700, 10000},
                                         {0, 0, 0, 0, 5, 24, 146, 1000, 4500, 10000}});
  return rows;
}

const Rows& Table01() {
  static const Rows rows = WithFirstRow({{0, 11},
                                         {0, 3, 18},
                                         {0, 1, 5, 81},
                                         {0, 1, 2, 15, 75},
                                         {0, 0, 2, 6, 77, 150},
                                         {0, 0, 1, 3, 14, 300, 1000},
                                         {0, 0, 1, 2, 5, 77, 200, 1000},
                                         {0, 0, 0, 1, 6, 50, 166, 500, 1000},
                                         {0, 0, 0, 1, 5, 10, 90, 275, 500, 1000}});
  return rows;
}

// Two picks pay nothing here; the smallest choice that pays is 3 picks, with 3 for 2 hits.
const Rows& Table09() {
  static const Rows rows = WithFirstRow({{0, 0},
                                         {0, 3, 19},
                                         {0, 1, 5, 45},
                                         {0, 0, 3, 24, 240},
                                         {0, 0, 2, 5, 42, 410},
                                         {0, 0, 1, 3, 7, 118, 500},
                                         {0, 0, 0, 3, 10, 65, 250, 1000},
                                         {0, 0, 0, 2, 5, 12, 108, 200, 1000},
                                         {0, 0, 0, 1, 3, 5, 35, 206, 1000, 2000}});
  return rows;
}

const Rows& Table10() {
  static const Rows rows = WithFirstRow({{1, 3},
                                         {0, 2, 22},
                                         {0, 1, 4, 61},
                                         {0, 1, 2, 6, 118},
                                         {0, 0, 1, 6, 57, 500},
                                         {0, 0, 1, 3, 14, 106, 1000},
                                         {0, 0, 1, 2, 5, 22, 250, 2000},
                                         {0, 0, 0, 2, 4, 19, 132, 500, 2000},
                                         {0, 0, 0, 1, 2, 12, 65, 250, 1000, 2000}});
  return rows;
}

// The zero rows for 9 and 10 picks keep those lookups inside the table, so they pay 0 without an
// error in the log. KenoTable32 copies its rows from here.
const Rows& Table24() {
  static const Rows rows = WithFirstRow({{0, 0},
                                         {1, 2, 15},
                                         {0, 2, 5, 99},
                                         {0, 1, 3, 11, 458},
                                         {0, 1, 2, 4, 48, 800},
                                         {0, 0, 1, 2, 38, 375, 2000},
                                         {0, 0, 1, 2, 10, 110, 700, 2000},
                                         Zeros(9),
                                         Zeros(10)});
  return rows;
}

// Keys with shared rows are handled in RowsFor and do not get here.
Rows DistinctTable(KenoPaytable::Key key) {
  using K = KenoPaytable::Key;
  switch (key) {
    case K::KenoTable02:
      return WithFirstRow({{1, 6},
                           {0, 2, 28},
                           {0, 1, 6, 55},
                           {0, 1, 2, 11, 100},
                           {0, 0, 2, 7, 35, 160},
                           {0, 0, 1, 4, 14, 75, 200},
                           {0, 0, 1, 2, 6, 26, 100, 500},
                           {0, 0, 0, 2, 5, 16, 60, 200, 1000},
                           {0, 0, 0, 1, 4, 9, 25, 120, 500, 1000}});
    case K::KenoTable03:
      return WithFirstRow({{0, 0},
                           {0, 3, 33},
                           {0, 1, 12, 47},
                           {0, 1, 4, 15, 125},
                           {0, 0, 4, 7, 38, 200},
                           {0, 0, 2, 7, 15, 43, 400},
                           {0, 0, 1, 5, 10, 20, 130, 800},
                           {0, 0, 1, 3, 5, 14, 44, 300, 2000},
                           {0, 0, 0, 3, 5, 10, 20, 100, 500, 2500}});
    // Pays on 2, 4 and 6 picks; the other rows are zeros.
    case K::KenoTable06:
      return WithFirstRow({{1, 10}, {0, 0, 0}, {0, 2, 6, 74}, Zeros(5), {0, 0, 3, 4, 58, 1700}, Zeros(7),
                           Zeros(8), Zeros(9), Zeros(10)});
    case K::KenoTable07:
      return WithFirstRow({{0, 0}, {0, 2, 48}, Zeros(4), Zeros(5), {0, 0, 3, 4, 75, 1600}, Zeros(7), Zeros(8),
                           {0, 0, 0, 1, 6, 44, 340, 4700, 10000}, Zeros(10)});
    // 8 and 10 picks pay nothing but 9 picks do, so the zero row for 8 must stay to keep the
    // 9-pick row at index 8.
    case K::KenoTable08:
      return WithFirstRow({{1, 10},
                           {0, 2, 50},
                           {0, 2, 5, 100},
                           {0, 0, 3, 12, 825},
                           {0, 0, 3, 4, 68, 1600},
                           {0, 0, 1, 2, 20, 400, 7000},
                           Zeros(8),
                           {0, 0, 0, 1, 6, 44, 326, 4700, 10000},
                           Zeros(10)});
    case K::KenoTable11:
      return WithFirstRow({{1, 6},
                           {0, 3, 21},
                           {0, 1, 6, 58},
                           {0, 1, 2, 12, 100},
                           {0, 0, 2, 8, 24, 150},
                           {0, 0, 1, 5, 8, 65, 250},
                           {0, 0, 1, 2, 5, 27, 92, 500},
                           {0, 0, 0, 2, 5, 12, 45, 180, 1000},
                           {0, 0, 0, 1, 3, 9, 27, 80, 400, 1000}});
    // The single 0 for 2 picks works like {0, 0}: a second hit is past the end of the row and pays
    // 0.
    case K::KenoTable12:
      return WithFirstRow({{0},
                           {0, 3, 31},
                           {0, 1, 6, 130},
                           {0, 1, 2, 15, 390},
                           {0, 0, 2, 6, 68, 2000},
                           {0, 0, 1, 5, 24, 270, 2000},
                           {0, 0, 1, 3, 8, 70, 700, 2000},
                           {0, 0, 1, 1, 3, 38, 285, 1500, 2000},
                           {0, 0, 0, 1, 6, 18, 110, 500, 1500, 2000}});
    case K::KenoTable13:
      return WithFirstRow({{0},
                           {0, 4, 38},
                           {0, 1, 6, 109},
                           {0, 0, 4, 38, 480},
                           {0, 0, 2, 7, 88, 900},
                           {0, 0, 1, 4, 10, 215, 1500},
                           {0, 0, 0, 4, 10, 123, 800, 2000},
                           {0, 0, 0, 3, 6, 10, 155, 1500, 2000},
                           {0, 0, 0, 1, 3, 8, 74, 500, 1500, 2000}});
    case K::KenoTable25:
      return WithFirstRow({{0, 15},
                           {0, 2, 45},
                           {0, 2, 5, 85},
                           {0, 0, 3, 13, 765},
                           {0, 0, 3, 4, 77, 1250},
                           {0, 0, 1, 2, 28, 437, 2500},
                           {0, 0, 0, 2, 12, 107, 1600, 2500},
                           Zeros(9),
                           Zeros(10)});
    case K::KenoTable26:
      return WithFirstRow({{0, 23},
                           {0, 5, 44},
                           {0, 3, 10, 75},
                           {0, 1, 4, 14, 490},
                           {0, 0, 4, 7, 48, 1200},
                           {0, 0, 1, 2, 18, 290, 5000},
                           {0, 0, 1, 2, 10, 70, 600, 7000},
                           {0, 0, 0, 1, 5, 40, 200, 2000, 7000},
                           {0, 0, 0, 1, 5, 18, 90, 250, 2000, 7000}});
    case K::KenoTable27:
      return WithFirstRow({{0, 15},
                           {0, 2, 46},
                           {0, 2, 5, 90},
                           {0, 0, 3, 14, 777},
                           {0, 0, 3, 4, 78, 1350},
                           {0, 0, 1, 2, 28, 460, 2500},
                           {0, 0, 0, 2, 12, 110, 1650, 2500},
                           Zeros(9),
                           Zeros(10)});
    case K::KenoTable28:
      return WithFirstRow({{0},
                           {0, 3, 56},
                           {0, 2, 6, 163},
                           {0, 0, 4, 15, 1050},
                           {0, 0, 4, 5, 83, 2000},
                           {0, 0, 1, 3, 32, 520, 8000},
                           {0, 0, 0, 3, 14, 140, 1900, 10000},
                           {0, 0, 0, 1, 7, 54, 600, 5000, 10000},
                           {0, 0, 0, 0, 6, 27, 200, 1500, 6000, 10000}});
    // Hitting every pick pays the same 20000 with 8, 9 or 10 picks.
    case K::KenoTable29:
      return WithFirstRow({{0},
                           {0, 2, 65},
                           {0, 2, 5, 180},
                           {0, 0, 3, 13, 1210},
                           {0, 0, 3, 5, 75, 3320},
                           {0, 0, 1, 2, 22, 520, 14000},
                           {0, 0, 0, 2, 13, 105, 2850, 20000},
                           {0, 0, 0, 1, 6, 46, 500, 9400, 20000},
                           {0, 0, 0, 0, 5, 25, 200, 2000, 9000, 20000}});
    case K::KenoTable30:
      return WithFirstRow({{0},
                           {0, 2, 55},
                           {0, 2, 8, 123},
                           {0, 0, 3, 13, 695},
                           {0, 0, 3, 9, 82, 1400},
                           {0, 0, 1, 3, 43, 442, 2500},
                           {0, 0, 0, 2, 20, 110, 1800, 2500},
                           {0, 0, 0, 1, 11, 58, 435, 3360, 6000},
                           {0, 0, 0, 1, 6, 35, 172, 1000, 3500, 6000}});
    // Close to KenoTable00 but separate: 3 hits on 3 picks pay 49 instead of 48, and 2 picks pay
    // nothing.
    case K::KenoTable33:
      return WithFirstRow({{0},
                           {0, 2, 49},
                           {0, 2, 5, 101},
                           {0, 0, 3, 13, 840},
                           {0, 0, 3, 4, 75, 1665},
                           {0, 0, 1, 2, 22, 422, 7250},
                           {0, 0, 0, 2, 13, 100, 1700, 10000},
                           {0, 0, 0, 1, 6, 44, 362, 4900, 10000},
                           {0, 0, 0, 0, 5, 24, 146, 1000, 5200, 10000}});
    // A key without rows gets an empty table, where looking up a hit logs an error and pays 0.
    default:
      return {};
  }
}

Rows RowsFor(KenoPaytable::Key key) {
  using K = KenoPaytable::Key;
  switch (key) {
    case K::KenoTable00:
    case K::KenoTable04:
    case K::KenoTable05:
    case K::KenoTable15:
    case K::KenoTable16:
    case K::KenoTable17:
      return Table00();
    case K::KenoTable01:
    case K::KenoTable18:
    case K::KenoTable19:
    case K::KenoTable20:
      return Table01();
    case K::KenoTable09:
    case K::KenoTable21:
    case K::KenoTable22:
    case K::KenoTable23:
      return Table09();
    case K::KenoTable10:
    case K::KenoTable14:
      return Table10();
    case K::KenoTable24:
      return Table24();
    // Two hits on 2 picks pay 0 here against 15 in Table00, while 3 hits on 3 picks keep their 48.
    case K::KenoTable31:
      return WithShortTwoPickRow(Table00(), 9);
    // Index 7 is the 8-pick row. For 9 and 10 picks there is no row, so GetWinsForPick logs an
    // error and answers with its fallback.
    case K::KenoTable32:
      return WithShortTwoPickRow(Table24(), 7);
    default:
      return DistinctTable(key);
  }
}

// Built once, at the first call, and constant afterwards, so pointers to its elements stay valid
// until the program's statics are destroyed.
const std::vector<KenoPaytable>& AllTables() {
  static const std::vector<KenoPaytable> tables = [] {
    std::vector<KenoPaytable> built;
    // Relies on the key values running from 0 to kKeyCount - 1 without a gap. A new key needs a
    // higher count and a case in RowsFor or DistinctTable.
    for (int k = 0; k < KenoPaytable::kKeyCount; ++k) {
      const auto key = static_cast<KenoPaytable::Key>(k);
      built.emplace_back(key, RowsFor(key));
    }
    return built;
  }();
  return tables;
}

}  // namespace

// The result refers into this table or to the static fallback, so it must not be used after the
// table is gone.
const KenoPaytable::Row& KenoPaytable::GetWinsForPick(int picks) const {
  static const Row kFallback{0};
  // Zero or negative picks read the 1-pick row, which keeps the index from going below 0.
  const int index = picks > 0 ? picks - 1 : 0;
  if (index < static_cast<int>(paytable.size())) return paytable[static_cast<std::size_t>(index)];
  LogManager::LogError("Not enough win rows - " + std::to_string(index));
  return kFallback;
}

// The bet is not part of the amount. In KenoTable00, 2 picks with 2 hits read entry 1 of {0, 15}
// and give 15.
int KenoPaytable::PayFor(int picks, int hits) const {
  // Has to come before the row is read, because hits - 1 would be a negative index.
  if (hits <= 0) return 0;
  const Row& row = GetWinsForPick(picks);
  // More hits than the row has entries pay 0, such as 3 hits on 2 picks.
  return hits <= static_cast<int>(row.size()) ? row[static_cast<std::size_t>(hits - 1)] : 0;
}

// Pads to two digits, so key 7 becomes KenoTable07. A value out of range gives an empty string.
std::string KenoPaytable::KeyName(Key key) {
  const int value = static_cast<int>(key);
  if (value < 0 || value >= kKeyCount) return {};
  return fmt::format("KenoTable{:02}", value);
}

// Takes a name exactly as KeyName writes it, or a bare number: KenoTable07, 07 and 7 all give key
// 7. On failure key keeps its old value.
bool KenoPaytable::ParseKey(const std::string& text, Key& key) {
  for (int k = 0; k < kKeyCount; ++k)
    if (text == KeyName(static_cast<Key>(k))) {
      key = static_cast<Key>(k);
      return true;
    }
  int number = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end check rejects text such as 7x, of which from_chars reads just the 7. A number too
  // large for an int comes back as an error, and -1 parses but fails the range check.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 0 || number >= kKeyCount)
    return false;
  key = static_cast<Key>(number);
  return true;
}

// The static list owns the table, so callers must not delete it. A key that is not in the list
// gives null, which they have to check for.
const KenoPaytable* KenoPaytableValues::GetPaytable(KenoPaytable::Key key) {
  for (const KenoPaytable& table : AllTables())
    if (table.key == key) return &table;
  LogManager::LogError("No paytable found for " + KenoPaytable::KeyName(key));
  return nullptr;
}
