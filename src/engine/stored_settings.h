#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Key-value preferences (int, float, string) in an SQLite database.
// Each write is its own transaction, so a crash never leaves a half-done write.
// Main thread only. Opens the default file under Paths::UserData() on first use.
class StoredSettings {
public:
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  // 64-bit values are kept as decimal text. TryGetInt64 answers nullopt when the key is missing
  // or its text is not a whole number; GetInt64 answers the fallback then.
  static std::optional<std::int64_t> TryGetInt64(const std::string& key);
  static std::int64_t GetInt64(const std::string& key, std::int64_t fallback = 0);
  static void SetInt64(const std::string& key, std::int64_t value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes are durable already; kept for callers that save explicitly.
  static void Save();

  // False when the store could not be opened for writing (a read-only folder or file) or a
  // write failed: what the session changes then lives in memory only and is lost at exit.
  static bool CanSave();
  // True when this open found the file damaged or emptied and put back the copy kept at the
  // last start, so progress since that start is lost.
  static bool RecoveredFromLastGoodCopy();

  // Groups the writes made while it lives into one transaction: a killed process leaves all
  // of them or none. Nests; the outermost one commits.
  class Transaction {
  public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
  };

  // Commits made by this process so far, each one a sync of the file on disk: every write made
  // outside a Transaction, and every outermost Transaction. For tests and measurements.
  static std::int64_t CommitCount();

  // Opens the store at a file and, once it passes its check, keeps a copy of it beside it (the
  // last good copy). A file that cannot be opened, is corrupt or is empty is logged, moved aside
  // (never deleted) and replaced by that copy; without a usable copy the store starts empty.
  // A readable file that cannot be written (read-only file or folder) is read into memory, so
  // the session starts from what it holds; CanSave then answers false.
  static void OpenAt(const std::filesystem::path& file);
  // An in-memory store that starts empty (tests).
  static void UseInMemory();
  // Checkpoints the write-ahead log into the file and closes it (at exit).
  static void Close();
};

}  // namespace engine
