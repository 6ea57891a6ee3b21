#include "engine/stored_settings.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/formats.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

enum class ValueType : int { Int = 0, Float = 1, String = 2 };

constexpr const char* kFileName = "settings.db";

// WAL with synchronous=FULL: each write is one autocommit transaction whose commit is synced
// to disk, so a killed process or a power cut leaves either the old value or the new one.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS settings ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL,"
    "  value)";

// The one open store. Guarded by a lock so a stray call from another thread cannot race the
// lazy open; the game calls from the main thread only.
struct State {
  std::recursive_mutex mutex;
  sqlite3* db = nullptr;
  bool writable = true;
  bool recovered = false;
  int transactionDepth = 0;
};

State& Shared() {
  static State state;
  return state;
}

class Statement {
public:
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      Log::Error(std::string("Stored settings: ") + sqlite3_errmsg(db));
      statement_ = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Ok() const { return statement_ != nullptr; }
  sqlite3_stmt* Get() const { return statement_; }
  void Bind(int index, const std::string& text) const {
    if (!statement_) return;
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  // Runs to completion; false (logged) when the database refused.
  bool Run(sqlite3* db) const {
    if (!statement_) return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    Log::Error(std::string("Stored settings write failed: ") + sqlite3_errmsg(db));
    return false;
  }

private:
  sqlite3_stmt* statement_ = nullptr;
};

void CloseDb(sqlite3*& db) {
  if (db) sqlite3_close_v2(db);
  db = nullptr;
}

std::string QuickCheck(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  std::string result;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW && sqlite3_column_text(check, 0))
    result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  else
    result = sqlite3_errmsg(db);
  sqlite3_finalize(check);
  return result == "ok" ? std::string() : result;
}

std::atomic<std::int64_t> commits{0};

int CountCommit(void*) {
  ++commits;
  return 0;  // lets the commit go ahead
}

// Opens, checks and prepares a database; nullptr, with the reason, when it cannot be used.
sqlite3* TryOpen(const std::string& name, std::string& reason) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    reason = db ? sqlite3_errmsg(db) : "out of memory";
    CloseDb(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 2000);
  reason = QuickCheck(db);
  char* error = nullptr;
  if (reason.empty() && sqlite3_exec(db, kSetup, nullptr, nullptr, &error) != SQLITE_OK)
    reason = error ? error : sqlite3_errmsg(db);
  sqlite3_free(error);
  if (!reason.empty()) {
    CloseDb(db);
    return nullptr;
  }
  sqlite3_commit_hook(db, CountCommit, nullptr);
  return db;
}

fs::path UnusedAsideName(const fs::path& file) {
  const std::string stamp = Format::DateTimeText(DateTime::UtcNow(), "yyyyMMdd'T'HHmmss'Z'");
  fs::path aside = file;
  aside += ".corrupt-" + stamp;
  for (int n = 1; fs::exists(aside); ++n) {
    aside = file;
    aside += ".corrupt-" + stamp + "-" + std::to_string(n);
  }
  return aside;
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

// Keeps the bad file and its journal files for a later look. The write-ahead log comes from
// the copy taken before opening, since the database engine may drop the log of a file it
// cannot read.
// False (logged) when the database file itself stayed where it was.
bool MoveAside(const fs::path& file, const std::optional<fs::path>& walCopy) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return true;
  const fs::path aside = UnusedAsideName(file);
  const auto move = [&](const fs::path& from, const fs::path& to) {
    if (!fs::exists(from, error)) return true;
    fs::rename(from, to, error);
    if (!error) return true;
    Log::Error("Could not move " + from.string() + " aside: " + error.message());
    return false;
  };
  if (!move(file, aside)) return false;
  move(WithSuffix(file, "-shm"), WithSuffix(aside, "-shm"));
  move(WithSuffix(file, "-journal"), WithSuffix(aside, "-journal"));
  if (walCopy) {
    move(*walCopy, WithSuffix(aside, "-wal"));
    fs::remove(WithSuffix(file, "-wal"), error);
  } else {
    move(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"));
  }
  Log::Error("Stored settings: moved the unusable file aside to " + aside.string());
  return true;
}

// The database writes its journal files beside the file, so the folder must be writable too.
bool CanWrite(const fs::path& file) {
  std::error_code error;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (access(folder.c_str(), W_OK) != 0) return false;
  return !fs::exists(file, error) || access(file.c_str(), W_OK) == 0;
}

std::string ReadOnlyUri(const fs::path& file, bool immutable) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

// The file's rows copied into a new in-memory store; nullptr, with the reason, when unreadable.
sqlite3* CopyIntoMemory(const fs::path& file, std::string& reason) {
  sqlite3* source = nullptr;
  const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX;
  // Read as it stands first (a log left by a killed run is then included); a folder where even
  // the shared-memory file cannot be made is read as a plain file.
  for (const bool immutable : {false, true}) {
    CloseDb(source);
    if (sqlite3_open_v2(ReadOnlyUri(file, immutable).c_str(), &source, flags, nullptr) != SQLITE_OK) {
      reason = source ? sqlite3_errmsg(source) : "out of memory";
      continue;
    }
    reason = QuickCheck(source);
    if (reason.empty()) break;
  }
  if (!reason.empty()) {
    CloseDb(source);
    return nullptr;
  }
  sqlite3* memory = nullptr;
  if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(memory, "main", source, "main");
    if (!backup || sqlite3_backup_step(backup, -1) != SQLITE_DONE) reason = sqlite3_errmsg(memory);
    sqlite3_backup_finish(backup);
  } else {
    reason = "no in-memory store";
  }
  CloseDb(source);
  char* error = nullptr;
  if (reason.empty() && sqlite3_exec(memory, kSetup, nullptr, nullptr, &error) != SQLITE_OK)
    reason = error ? error : sqlite3_errmsg(memory);
  sqlite3_free(error);
  if (!reason.empty()) CloseDb(memory);
  return memory;
}

// A log is left only by a run that did not close the store, so copying it is rare.
std::optional<fs::path> CopyWal(const fs::path& file) {
  std::error_code error;
  const fs::path wal = WithSuffix(file, "-wal");
  if (!fs::is_regular_file(wal, error) || fs::file_size(wal, error) == 0) return std::nullopt;
  const fs::path copy = WithSuffix(file, "-wal.copy");
  if (!fs::copy_file(wal, copy, fs::copy_options::overwrite_existing, error)) return std::nullopt;
  return copy;
}

sqlite3* OpenInMemory() {
  std::string reason;
  sqlite3* db = TryOpen(":memory:", reason);
  if (!db) Log::Error("Stored settings: no in-memory store: " + reason);
  return db;
}

// Nothing of this session will reach the file: said once, loudly.
sqlite3* OpenUnsaved(const fs::path& file, State& state, const std::string& why) {
  state.writable = false;
  Log::Error("Stored settings: " + file.string() + " " + why + "; progress will not be saved");
  std::error_code error;
  if (fs::exists(file, error)) {
    std::string reason;
    if (sqlite3* db = CopyIntoMemory(file, reason)) return db;
    Log::Error("Stored settings: cannot read " + file.string() + ": " + reason);
  }
  return OpenInMemory();
}

// The copy of the file as it stood after the last start's open check.
fs::path LastGoodCopyOf(const fs::path& file) { return WithSuffix(file, ".last-good"); }

bool IsEmptyFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error) && fs::file_size(file, error) == 0;
}

// Written beside the copy and renamed over it, so a kill leaves the old copy or the new one.
void KeepLastGoodCopy(sqlite3* db, const fs::path& file) {
  const fs::path copy = LastGoodCopyOf(file);
  const fs::path partial = WithSuffix(copy, ".partial");
  std::error_code error;
  fs::remove(partial, error);
  sqlite3* target = nullptr;
  std::string reason;
  if (sqlite3_open_v2(partial.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", db, "main");
    if (!backup || sqlite3_backup_step(backup, -1) != SQLITE_DONE) reason = sqlite3_errmsg(target);
    sqlite3_backup_finish(backup);
  } else {
    reason = target ? sqlite3_errmsg(target) : "out of memory";
  }
  CloseDb(target);
  if (reason.empty()) fs::rename(partial, copy, error);
  if (reason.empty() && error) reason = error.message();
  if (reason.empty()) return;
  Log::Warning("Stored settings: could not keep a last good copy: " + reason);
  fs::remove(partial, error);
}

// Puts the last good copy in the place of a file already moved aside; nullptr when there is no
// copy or it does not pass the check either.
sqlite3* RestoreLastGoodCopy(const fs::path& file) {
  std::error_code error;
  const fs::path copy = LastGoodCopyOf(file);
  if (!fs::is_regular_file(copy, error) || fs::file_size(copy, error) == 0) return nullptr;
  const fs::path partial = WithSuffix(file, ".partial");
  if (!fs::copy_file(copy, partial, fs::copy_options::overwrite_existing, error)) return nullptr;
  fs::rename(partial, file, error);
  if (error) {
    fs::remove(partial, error);
    return nullptr;
  }
  std::string reason;
  if (sqlite3* db = TryOpen(file.string(), reason)) {
    Log::Warning("Stored settings: restored " + file.string() + " from the last good copy");
    return db;
  }
  Log::Error("Stored settings: the last good copy cannot be used either: " + reason);
  fs::remove(file, error);
  return nullptr;
}

// Opens a file that can be written: a damaged or emptied one comes back from the last good
// copy, and only without one does the store start empty.
sqlite3* OpenWritable(const fs::path& file, State& state) {
  std::error_code error;
  const bool restoreEmpty = IsEmptyFile(file) && fs::exists(LastGoodCopyOf(file), error);
  if (IsEmptyFile(file) && !restoreEmpty)
    Log::Warning("Stored settings: " + file.string() + " is empty and has no last good copy; starting fresh");
  const std::optional<fs::path> walCopy = CopyWal(file);
  std::string reason = "the file is empty";
  if (!restoreEmpty) {
    if (sqlite3* db = TryOpen(file.string(), reason)) {
      if (walCopy) fs::remove(*walCopy, error);
      return db;
    }
  }
  if (reason.size() > 300) reason = reason.substr(0, 300) + "...";
  Log::Error("Stored settings: cannot use " + file.string() + ": " + reason);
  const bool moved = MoveAside(file, walCopy);
  if (walCopy) fs::remove(*walCopy, error);
  if (!moved) return OpenUnsaved(file, state, "could not be moved aside");
  if (sqlite3* db = RestoreLastGoodCopy(file)) {
    state.recovered = true;
    return db;
  }
  if (sqlite3* db = TryOpen(file.string(), reason)) return db;
  return OpenUnsaved(file, state, "cannot be opened (" + reason + ")");
}

sqlite3* OpenFile(const fs::path& file, State& state) {
  state.writable = true;
  state.recovered = false;
  if (!CanWrite(file)) return OpenUnsaved(file, state, "cannot be written");
  sqlite3* db = OpenWritable(file, state);
  if (db && state.writable) KeepLastGoodCopy(db, file);
  return db;
}

sqlite3* Db(State& state) {
  if (!state.db) state.db = OpenFile(Paths::UserData() / kFileName, state);
  return state.db;
}

bool Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK;
  if (!ok) Log::Error(std::string("Stored settings: ") + sql + " failed: " + (error ? error : sqlite3_errmsg(db)));
  sqlite3_free(error);
  return ok;
}

// A failed write is logged where it happens; the store then stops promising to save.
void NoteWrite(State& state, bool ok) {
  if (!ok) state.writable = false;
}

// The stored type and column of a key, read while the lock is held.
template <typename Read>
auto Lookup(const std::string& key, ValueType type, Read read) -> std::optional<decltype(read(nullptr))> {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  sqlite3* db = Db(state);
  if (!db) return std::nullopt;
  Statement select(db, "SELECT type, value FROM settings WHERE key = ?1");
  if (!select.Ok()) return std::nullopt;
  select.Bind(1, key);
  if (sqlite3_step(select.Get()) != SQLITE_ROW) return std::nullopt;
  if (sqlite3_column_int(select.Get(), 0) != static_cast<int>(type)) return std::nullopt;
  return read(select.Get());
}

template <typename BindValue>
void Store(const std::string& key, ValueType type, BindValue bindValue) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  sqlite3* db = Db(state);
  if (!db) return;
  Statement insert(db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)");
  if (!insert.Ok()) return;
  insert.Bind(1, key);
  sqlite3_bind_int(insert.Get(), 2, static_cast<int>(type));
  bindValue(insert.Get());
  NoteWrite(state, insert.Run(db));
}

}  // namespace

int StoredSettings::GetInt(const std::string& key, int fallback) {
  return Lookup(key, ValueType::Int, [](sqlite3_stmt* row) {
           return static_cast<int>(sqlite3_column_int64(row, 1));
         }).value_or(fallback);
}

float StoredSettings::GetFloat(const std::string& key, float fallback) {
  return Lookup(key, ValueType::Float, [](sqlite3_stmt* row) {
           // The database keeps NaN as NULL.
           if (sqlite3_column_type(row, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
           return static_cast<float>(sqlite3_column_double(row, 1));
         }).value_or(fallback);
}

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) {
  return Lookup(key, ValueType::String, [](sqlite3_stmt* row) {
           const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
           return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 1)));
         }).value_or(fallback);
}

std::optional<std::int64_t> StoredSettings::TryGetInt64(const std::string& key) {
  if (!HasKey(key)) return std::nullopt;
  const std::string text = GetString(key);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::int64_t StoredSettings::GetInt64(const std::string& key, std::int64_t fallback) {
  return TryGetInt64(key).value_or(fallback);
}

void StoredSettings::SetInt64(const std::string& key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

void StoredSettings::SetInt(const std::string& key, int value) {
  Store(key, ValueType::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
}

void StoredSettings::SetFloat(const std::string& key, float value) {
  Store(key, ValueType::Float, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
  Store(key, ValueType::String, [&value](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  });
}

bool StoredSettings::HasKey(const std::string& key) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  sqlite3* db = Db(state);
  if (!db) return false;
  Statement select(db, "SELECT 1 FROM settings WHERE key = ?1");
  if (!select.Ok()) return false;
  select.Bind(1, key);
  return sqlite3_step(select.Get()) == SQLITE_ROW;
}

void StoredSettings::DeleteKey(const std::string& key) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  sqlite3* db = Db(state);
  if (!db) return;
  Statement remove(db, "DELETE FROM settings WHERE key = ?1");
  remove.Bind(1, key);
  NoteWrite(state, remove.Run(db));
}

void StoredSettings::DeleteAll() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  sqlite3* db = Db(state);
  if (!db) return;
  Statement remove(db, "DELETE FROM settings");
  NoteWrite(state, remove.Run(db));
}

void StoredSettings::Save() {}

bool StoredSettings::RecoveredFromLastGoodCopy() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  Db(state);
  return state.recovered;
}

bool StoredSettings::CanSave() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  Db(state);
  return state.writable;
}

std::int64_t StoredSettings::CommitCount() { return commits.load(); }

StoredSettings::Transaction::Transaction() {
  State& state = Shared();
  state.mutex.lock();  // held for the transaction's life: no other thread's write joins it
  if (state.transactionDepth++ > 0) return;
  if (sqlite3* db = Db(state)) NoteWrite(state, Exec(db, "BEGIN IMMEDIATE"));
}

StoredSettings::Transaction::~Transaction() {
  State& state = Shared();
  if (--state.transactionDepth == 0 && state.db && !sqlite3_get_autocommit(state.db))
    NoteWrite(state, Exec(state.db, "COMMIT"));
  state.mutex.unlock();
}

void StoredSettings::OpenAt(const std::filesystem::path& file) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  CloseDb(state.db);
  state.db = OpenFile(file, state);
}

void StoredSettings::UseInMemory() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  CloseDb(state.db);
  state.writable = true;
  state.recovered = false;
  state.db = OpenInMemory();
}

void StoredSettings::Close() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  // The last connection's close folds the log into the file and removes it; truncating first
  // keeps the log small even if a reader holds the file open elsewhere.
  if (state.db && state.writable) sqlite3_exec(state.db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  CloseDb(state.db);
}

}  // namespace engine
