#pragma once

#include <string>
#include <vector>

// One keno pay schedule: row r holds the pays, in units of the bet, for r + 1 picks; entry h of
// a row pays h + 1 hits. Zero hits pay nothing and have no entry.
class KenoPaytable {
public:
  enum class Key {
    KenoTable00, KenoTable01, KenoTable02, KenoTable03, KenoTable04, KenoTable05, KenoTable06,
    KenoTable07, KenoTable08, KenoTable09, KenoTable10, KenoTable11, KenoTable12, KenoTable13,
    KenoTable14, KenoTable15, KenoTable16, KenoTable17, KenoTable18, KenoTable19, KenoTable20,
    KenoTable21, KenoTable22, KenoTable23, KenoTable24, KenoTable25, KenoTable26, KenoTable27,
    KenoTable28, KenoTable29, KenoTable30, KenoTable31, KenoTable32, KenoTable33,
  };
  static constexpr int kKeyCount = 34;
  using Row = std::vector<int>;

  KenoPaytable(Key key, std::vector<Row> rows) : key(key), paytable(std::move(rows)) {}

  Key key;
  std::vector<Row> paytable;

  // Picks of 0 or less read the 1-pick row; beyond the rows (logged) a row paying 0.
  const Row& GetWinsForPick(int picks) const;
  // The pay for that many hits on that row; 0 for no hits and for hits beyond the row's entries.
  int PayFor(int picks, int hits) const;

  // "KenoTable07"; empty out of range.
  static std::string KeyName(Key key);
  // The key of that name, or of that number (0 to 33); false when neither.
  static bool ParseKey(const std::string& text, Key& key);
};

// The 34 built-in tables, built on the first lookup and kept for the life of the app.
class KenoPaytableValues {
public:
  // None (logged) for a key without a table.
  static const KenoPaytable* GetPaytable(KenoPaytable::Key key);
};
