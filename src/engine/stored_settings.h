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

  // Why what this session changes is not reaching the file: None while every write does.
  enum class SaveFault {
    None,
    ReadOnly,   // the folder or the file cannot be written
    DiskFull,   // no space is left for the file, its journal or its copy
    WriteFailed,  // another storage error
  };
  // Set at the open, or by the first write that fails; it stays for the session. The store
  // then holds the session's changes in memory (or tries the file again): they are lost at exit.
  static SaveFault Fault();
  static bool CanSave() { return Fault() == SaveFault::None; }

  // What this start did with a file it could not use as it stood.
  enum class Recovery {
    None,
    // Damaged, emptied or missing: the last good copy was put back, so what changed after that
    // copy was taken is lost.
    RestoredFromCopy,
    // Damaged, or missing, and no usable copy: the store started empty.
    StartedEmpty,
  };
  static Recovery StartRecovery();

  // Replaces the last good copy with the file as it stands now, once the new copy passes its
  // check, so a later restore keeps everything stored so far (a store in memory by design has
  // nothing to copy: true). False (logged) when no copy could be made: the store is not saving,
  // a transaction is open, or the copy could not be written.
  static bool RefreshLastGoodCopy();

  // Groups the writes made while it lives into one transaction: a killed process leaves all
  // of them or none. Nests; the outermost one commits. When one of its writes fails, or an
  // exception leaves it, its later writes are skipped and the outermost one rolls all back.
  class Transaction {
  public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // Ends it now. True when its writes reached the file; false when one failed (so none did)
    // or the store is not saving. A nested one answers for its writes so far.
    bool Commit();

  private:
    int exceptions_ = 0;
    bool open_ = true;
    bool saved_ = false;
  };

  // Commits made by this process so far, each one a sync of the file on disk: every write made
  // outside a Transaction, and every outermost Transaction. For tests and measurements.
  static std::int64_t CommitCount();

  // Opens the store at a file and, once it passes its check, keeps a copy of it beside it (the
  // last good copy), taken again after each purchase and when the store closes. A file that
  // SQLite reports damaged, or an emptied or missing one, is logged, moved aside (never deleted)
  // and replaced by that copy; without a usable copy the store starts empty. A file that cannot
  // be written (read-only storage, a full disk, another storage error) is kept as it is and read
  // into memory, so the session starts from what it holds; Fault() then says why.
  static void OpenAt(const std::filesystem::path& file);
  // An in-memory store that starts empty (tests).
  static void UseInMemory();
  // Checkpoints the write-ahead log into the file, refreshes the last good copy and closes it
  // (at exit).
  static void Close();
};

}  // namespace engine
