#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace engine {

// For tests of failed writes: the settings database at file refuses every write of key from now
// on, the way a full disk refuses a write, while its other keys are written as before. The
// database must exist (opened once by the store); true when the refusal is in place.
inline bool RefuseWritesOf(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    return false;
  }
  std::string quoted;
  for (const char c : key) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  const std::string sql = "CREATE TRIGGER IF NOT EXISTS refuse_" + std::to_string(std::hash<std::string>{}(key)) +
                          " BEFORE INSERT ON settings WHEN NEW.key = '" + quoted +
                          "' BEGIN SELECT RAISE(ABORT, 'write refused'); END";
  const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close_v2(db);
  return ok;
}

}  // namespace engine
