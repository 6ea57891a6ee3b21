#include "engine/stored_settings.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/formats.h"
#include "engine/log.h"
#include "engine/parse_number.h"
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

using SaveFault = StoredSettings::SaveFault;
using Recovery = StoredSettings::Recovery;

// One stored value as read back: the column that its type reads (a NaN float is kept as NULL).
struct Entry {
  int type = 0;
  std::int64_t integer = 0;
  double real = 0.0;
  std::string text;
};

// The writes, prepared once for each connection: a write then costs no parsing.
struct Prepared {
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
};

// The one open store. Guarded by a lock so a stray call from another thread cannot race the
// lazy open; the game calls from the main thread only. Reads come from values, which mirror
// the database: read whole at the open, changed by each write that the database took, and put
// back from undo when a transaction rolls back. Inside a transaction a write only marks its key
// pending: each key is written once, with its last value, before the commit, so a round that
// counts up one key a hundred times writes it once.
struct State {
  std::recursive_mutex mutex;
  sqlite3* db = nullptr;
  Prepared prepared;
  std::unordered_map<std::string, Entry> values;
  std::vector<std::pair<std::string, std::optional<Entry>>> undo;  // the open transaction's
  std::unordered_set<std::string> pending;  // keys the open transaction changed, not yet written
  bool pendingDeleteAll = false;            // the open transaction deleted every key first
  fs::path file;  // empty for a store that lives in memory by design
  SaveFault fault = SaveFault::None;
  Recovery recovery = Recovery::None;
  int transactionDepth = 0;
  bool transactionFailed = false;
};

State& Shared() {
  static State state;
  return state;
}

void CloseDb(sqlite3*& db) {
  if (db) sqlite3_close_v2(db);
  db = nullptr;
}

// Why a database could not be used: damage that SQLite reports (the file is then moved aside)
// or a storage fault (the file is then kept as it is).
struct OpenError {
  std::string reason;
  bool damaged = false;
  SaveFault fault = SaveFault::WriteFailed;
};

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

SaveFault FaultOf(int code, int systemErrno) {
  const int primary = code & 0xff;
  if (primary == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT) return SaveFault::DiskFull;
  if (primary == SQLITE_READONLY || primary == SQLITE_PERM || systemErrno == EROFS || systemErrno == EACCES ||
      systemErrno == EPERM)
    return SaveFault::ReadOnly;
  return SaveFault::WriteFailed;
}

OpenError ErrorOf(sqlite3* db, std::string reason) {
  const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
  return {std::move(reason), IsDamage(code), FaultOf(code, db ? sqlite3_system_errno(db) : 0)};
}

const char* FaultText(SaveFault fault) {
  switch (fault) {
    case SaveFault::ReadOnly: return "cannot be written";
    case SaveFault::DiskFull: return "has no space left on its disk";
    default: return "cannot be written (storage error)";
  }
}

// Empty when the check passes; a check that reports problems means damage, one that cannot run
// at all says why.
std::optional<OpenError> QuickCheck(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  std::optional<OpenError> error;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW && sqlite3_column_text(check, 0)) {
    const std::string result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (result != "ok") error = OpenError{result, true, SaveFault::WriteFailed};
  } else {
    error = ErrorOf(db, sqlite3_errmsg(db));
  }
  sqlite3_finalize(check);
  return error;
}

std::atomic<std::int64_t> commits{0};

int CountCommit(void*) {
  ++commits;
  return 0;  // lets the commit go ahead
}

// Opens, checks and prepares a database; nullptr, with the reason, when it cannot be used.
sqlite3* TryOpen(const std::string& name, OpenError& failure) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    failure = ErrorOf(db, db ? sqlite3_errmsg(db) : "out of memory");
    CloseDb(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 2000);
  std::optional<OpenError> error = QuickCheck(db);
  char* message = nullptr;
  if (!error && sqlite3_exec(db, kSetup, nullptr, nullptr, &message) != SQLITE_OK)
    error = ErrorOf(db, message ? message : sqlite3_errmsg(db));
  sqlite3_free(message);
  if (error) {
    if (error->reason.size() > 300) error->reason = error->reason.substr(0, 300) + "...";
    failure = *error;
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

bool MoveFile(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (!fs::exists(from, error)) return true;
  fs::rename(from, to, error);
  if (!error) return true;
  Log::Error("Could not move " + from.string() + " aside: " + error.message());
  return false;
}

// Keeps the bad file and its journal files for a later look. The write-ahead log comes from
// the copy taken before opening, since the database engine may drop the log of a file it
// cannot read. A missing file's journals are moved too: they belong to no file now and would
// be played into the copy put in its place.
// False (logged) when the database file itself stayed where it was.
bool MoveAside(const fs::path& file, const std::optional<fs::path>& walCopy) {
  std::error_code error;
  const fs::path aside = UnusedAsideName(file);
  if (fs::is_regular_file(file, error) && !MoveFile(file, aside)) return false;
  MoveFile(WithSuffix(file, "-shm"), WithSuffix(aside, "-shm"));
  MoveFile(WithSuffix(file, "-journal"), WithSuffix(aside, "-journal"));
  if (walCopy) {
    MoveFile(*walCopy, WithSuffix(aside, "-wal"));
    fs::remove(WithSuffix(file, "-wal"), error);
  } else {
    MoveFile(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"));
  }
  if (fs::exists(aside, error)) Log::Error("Stored settings: moved the unusable file aside to " + aside.string());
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
    const std::optional<OpenError> check = QuickCheck(source);
    reason = check ? check->reason : std::string();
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
  OpenError failure;
  sqlite3* db = TryOpen(":memory:", failure);
  if (!db) Log::Error("Stored settings: no in-memory store: " + failure.reason);
  return db;
}

// The copy of the file as it stood at its last good moment: this start's open check, the last
// purchase, or the last close.
fs::path LastGoodCopyOf(const fs::path& file) { return WithSuffix(file, ".last-good"); }

// Nothing of this session will reach the file, which stays as it is: said once, loudly. The
// session starts from what source holds (the file, or the copy that could not be put back); a
// source that is gone or unreadable is read from the last good copy instead.
sqlite3* OpenUnsaved(const fs::path& file, const fs::path& source, State& state, SaveFault fault,
                     const std::string& why) {
  state.fault = fault;
  Log::Error("Stored settings: " + file.string() + " " + why + "; progress will not be saved");
  const fs::path copy = LastGoodCopyOf(file);
  std::vector<fs::path> sources{source};
  if (source != copy) sources.push_back(copy);
  for (const fs::path& from : sources) {
    std::error_code error;
    if (!fs::exists(from, error)) continue;
    std::string reason;
    if (sqlite3* db = CopyIntoMemory(from, reason)) {
      if (from == copy) state.recovery = Recovery::RestoredFromCopy;
      return db;
    }
    Log::Error("Stored settings: cannot read " + from.string() + ": " + reason);
  }
  return OpenInMemory();
}

bool IsEmptyFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error) && fs::file_size(file, error) == 0;
}

bool HasCopy(const fs::path& file) {
  std::error_code error;
  const fs::path copy = LastGoodCopyOf(file);
  return fs::is_regular_file(copy, error) && fs::file_size(copy, error) > 0;
}

// Written beside the copy, checked, and renamed over it, so a kill leaves the old copy or the
// new one, and a file damaged since its open never replaces a good copy. The fault, when the
// copy could not be written for want of space or access.
std::optional<SaveFault> KeepLastGoodCopy(sqlite3* db, const fs::path& file, bool& kept) {
  kept = false;
  const fs::path copy = LastGoodCopyOf(file);
  const fs::path partial = WithSuffix(copy, ".partial");
  std::error_code error;
  fs::remove(partial, error);
  sqlite3* target = nullptr;
  std::optional<OpenError> failure;
  if (sqlite3_open_v2(partial.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", db, "main");
    if (!backup || sqlite3_backup_step(backup, -1) != SQLITE_DONE) failure = ErrorOf(target, sqlite3_errmsg(target));
    sqlite3_backup_finish(backup);
    if (!failure) failure = QuickCheck(target);
  } else {
    failure = ErrorOf(target, target ? sqlite3_errmsg(target) : "out of memory");
  }
  CloseDb(target);
  if (!failure) {
    fs::rename(partial, copy, error);
    if (!error) {
      kept = true;
      return std::nullopt;
    }
    failure = OpenError{error.message(), false, FaultOf(SQLITE_IOERR, error.value())};
  }
  Log::Warning("Stored settings: could not keep a last good copy: " + failure->reason);
  fs::remove(partial, error);
  if (failure->damaged || failure->fault == SaveFault::WriteFailed) return std::nullopt;
  return failure->fault;
}

// A copy that fails its check is kept aside, so the copy of a fresh start does not replace it.
void MoveCopyAside(const fs::path& file) {
  const fs::path copy = LastGoodCopyOf(file);
  const fs::path aside = UnusedAsideName(copy);
  if (MoveFile(copy, aside)) Log::Error("Stored settings: moved the unusable last good copy aside to " + aside.string());
}

// Puts the last good copy in the place of a file that is gone or was moved aside. nullptr when
// there is no usable copy (failure says why), or when it could not be put in place (failure
// carries the fault then, and the copy stays as it is).
sqlite3* RestoreLastGoodCopy(const fs::path& file, std::optional<OpenError>& failure) {
  failure.reset();
  if (!HasCopy(file)) return nullptr;
  const fs::path copy = LastGoodCopyOf(file);
  const fs::path partial = WithSuffix(file, ".partial");
  std::error_code error;
  if (fs::copy_file(copy, partial, fs::copy_options::overwrite_existing, error)) fs::rename(partial, file, error);
  if (error) {
    failure = OpenError{"cannot put back the last good copy: " + error.message(), false,
                        FaultOf(SQLITE_IOERR, error.value())};
    fs::remove(partial, error);
    return nullptr;
  }
  OpenError opened;
  if (sqlite3* db = TryOpen(file.string(), opened)) {
    Log::Warning("Stored settings: restored " + file.string() + " from the last good copy");
    return db;
  }
  fs::remove(file, error);
  if (!opened.damaged) {
    failure = opened;
    return nullptr;
  }
  Log::Error("Stored settings: the last good copy cannot be used either: " + opened.reason);
  MoveCopyAside(file);
  return nullptr;
}

// The file is gone (missing, or moved aside as damaged): the last good copy takes its place,
// read into memory when it cannot be written there; without a usable copy the store starts
// empty. reportEmpty: whether a start without a copy is news to the player (a file was lost).
sqlite3* Recover(const fs::path& file, State& state, bool reportEmpty) {
  std::optional<OpenError> failure;
  if (sqlite3* db = RestoreLastGoodCopy(file, failure)) {
    state.recovery = Recovery::RestoredFromCopy;
    return db;
  }
  if (failure) {
    state.recovery = Recovery::RestoredFromCopy;
    return OpenUnsaved(file, LastGoodCopyOf(file), state, failure->fault, failure->reason);
  }
  if (reportEmpty) {
    state.recovery = Recovery::StartedEmpty;
    Log::Error("Stored settings: no usable copy of " + file.string() + "; starting empty");
  }
  OpenError opened;
  if (sqlite3* db = TryOpen(file.string(), opened)) return db;
  return OpenUnsaved(file, file, state, opened.fault, "cannot be opened (" + opened.reason + ")");
}

// Opens a file that can be written. Damage that SQLite reports, an emptied file with a copy to
// put back, or a missing file with a copy brings the last good copy back; any other failure is
// storage that cannot take writes, and leaves the file as it is.
sqlite3* OpenWritable(const fs::path& file, State& state) {
  std::error_code error;
  const bool hasCopy = HasCopy(file);
  if (!fs::exists(file, error)) {
    if (!hasCopy) return Recover(file, state, false);  // a first start
    Log::Error("Stored settings: " + file.string() + " is missing; putting back the last good copy");
    MoveAside(file, std::nullopt);
    return Recover(file, state, true);
  }
  const bool empty = IsEmptyFile(file);
  if (empty && !hasCopy)
    Log::Warning("Stored settings: " + file.string() + " is empty and has no last good copy; starting fresh");
  const std::optional<fs::path> walCopy = CopyWal(file);
  OpenError failure{"the file is empty", true, SaveFault::WriteFailed};
  if (!empty || !hasCopy) {
    sqlite3* db = TryOpen(file.string(), failure);
    if (db || !failure.damaged) {
      if (walCopy) fs::remove(*walCopy, error);
      if (db) return db;
      return OpenUnsaved(file, file, state, failure.fault, std::string(FaultText(failure.fault)) + " (" + failure.reason + ")");
    }
  }
  Log::Error("Stored settings: cannot use " + file.string() + ": " + failure.reason);
  const bool moved = MoveAside(file, walCopy);
  if (walCopy) fs::remove(*walCopy, error);
  if (!moved) return OpenUnsaved(file, file, state, SaveFault::WriteFailed, "is damaged and could not be moved aside");
  // Damaged, or emptied with a copy beside it: the player had progress either way.
  return Recover(file, state, true);
}

sqlite3* OpenFile(const fs::path& file, State& state) {
  state.file = file;
  state.fault = SaveFault::None;
  state.recovery = Recovery::None;
  if (!CanWrite(file)) return OpenUnsaved(file, file, state, SaveFault::ReadOnly, FaultText(SaveFault::ReadOnly));
  sqlite3* db = OpenWritable(file, state);
  if (!db || state.fault != SaveFault::None) return db;
  // The copy lives on the same disk: when it finds no space, nothing this session writes would
  // be kept either.
  bool kept = false;
  const std::optional<SaveFault> copyFault = KeepLastGoodCopy(db, file, kept);
  if (!copyFault) return db;
  CloseDb(db);
  return OpenUnsaved(file, file, state, *copyFault, FaultText(*copyFault));
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
    Log::Error(std::string("Stored settings: cannot prepare ") + sql + ": " + sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    return nullptr;
  }
  return statement;
}

Prepared PrepareWrites(sqlite3* db) {
  return {
      Prepare(db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)"),
      Prepare(db, "DELETE FROM settings WHERE key = ?1"),
      Prepare(db, "DELETE FROM settings"),
      Prepare(db, "BEGIN IMMEDIATE"),
      Prepare(db, "COMMIT"),
      Prepare(db, "ROLLBACK"),
  };
}

void FinalizeWrites(Prepared& prepared) {
  for (sqlite3_stmt** statement : {&prepared.insert, &prepared.remove, &prepared.removeAll, &prepared.begin,
                                   &prepared.commit, &prepared.rollback}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
}

Entry EntryOfRow(sqlite3_stmt* row) {
  Entry entry;
  entry.type = sqlite3_column_int(row, 1);
  switch (static_cast<ValueType>(entry.type)) {
    case ValueType::Int: entry.integer = sqlite3_column_int64(row, 2); break;
    case ValueType::Float:
      // The database keeps NaN as NULL.
      entry.real = sqlite3_column_type(row, 2) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                              : sqlite3_column_double(row, 2);
      break;
    case ValueType::String: {
      const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 2));
      entry.text.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2)));
      break;
    }
  }
  return entry;
}

std::unordered_map<std::string, Entry> ReadAll(sqlite3* db) {
  std::unordered_map<std::string, Entry> values;
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &select, nullptr) == SQLITE_OK) {
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      const auto* key = static_cast<const char*>(sqlite3_column_blob(select, 0));
      values.insert_or_assign(std::string(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(select, 0))),
                              EntryOfRow(select));
    }
    if (rc != SQLITE_DONE) Log::Error(std::string("Stored settings: cannot read every value: ") + sqlite3_errmsg(db));
  } else {
    Log::Error(std::string("Stored settings: cannot read the values: ") + sqlite3_errmsg(db));
  }
  sqlite3_finalize(select);
  return values;
}

void Detach(State& state) {
  FinalizeWrites(state.prepared);
  CloseDb(state.db);
  state.values.clear();
  state.undo.clear();
  state.pending.clear();
  state.pendingDeleteAll = false;
}

// Makes db the store's connection: its writes prepared, its values read once.
void Attach(State& state, sqlite3* db) {
  Detach(state);
  state.db = db;
  if (!db) return;
  state.prepared = PrepareWrites(db);
  state.values = ReadAll(db);
}

sqlite3* Db(State& state) {
  if (!state.db) Attach(state, OpenFile(Paths::UserData() / kFileName, state));
  return state.db;
}

// A failed write is logged where it happens; the store then stops promising to save, and an open
// transaction skips its later writes and rolls back.
void NoteWrite(State& state, bool ok) {
  if (ok) return;
  if (state.transactionDepth > 0) state.transactionFailed = true;
  if (state.fault != SaveFault::None) return;
  state.fault = state.db ? FaultOf(sqlite3_extended_errcode(state.db), sqlite3_system_errno(state.db))
                         : SaveFault::WriteFailed;
  Log::Error("Stored settings: " + state.file.string() + " " + FaultText(state.fault) + "; progress will not be saved");
}

// Runs a prepared statement to completion and readies it for the next use; false (logged)
// when the database refused.
bool Run(sqlite3* db, sqlite3_stmt* statement) {
  if (!statement) return false;
  const int rc = sqlite3_step(statement);
  const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) Log::Error(std::string("Stored settings: ") + sqlite3_sql(statement) + " failed: " + sqlite3_errmsg(db));
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return ok;
}

// A write inside a transaction that already failed would commit on its own once the database
// rolled the transaction back, so it is skipped.
bool SkipsWrites(const State& state) { return state.transactionDepth > 0 && state.transactionFailed; }

// Keeps what a key held before a write inside a transaction, so a roll-back can put it back.
void RememberForUndo(State& state, const std::string& key) {
  if (state.transactionDepth == 0) return;
  const auto found = state.values.find(key);
  state.undo.emplace_back(key, found == state.values.end() ? std::nullopt : std::optional<Entry>(found->second));
}

void UndoTransaction(State& state) {
  for (auto step = state.undo.rbegin(); step != state.undo.rend(); ++step) {
    if (step->second) {
      state.values.insert_or_assign(step->first, std::move(*step->second));
    } else {
      state.values.erase(step->first);
    }
  }
  state.undo.clear();
}

// The key's value when it is stored with that type, read while the lock is held.
template <typename Read>
auto Lookup(const std::string& key, ValueType type, Read read) -> std::optional<decltype(read(Entry{}))> {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  if (!Db(state)) return std::nullopt;
  const auto found = state.values.find(key);
  if (found == state.values.end() || found->second.type != static_cast<int>(type)) return std::nullopt;
  return read(found->second);
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void BindEntry(sqlite3_stmt* insert, const std::string& key, const Entry& entry) {
  BindText(insert, 1, key);
  sqlite3_bind_int(insert, 2, entry.type);
  switch (static_cast<ValueType>(entry.type)) {
    case ValueType::Int: sqlite3_bind_int64(insert, 3, entry.integer); break;
    case ValueType::Float: sqlite3_bind_double(insert, 3, entry.real); break;
    case ValueType::String: BindText(insert, 3, entry.text); break;
  }
}

// Writes a key as the session holds it now: its value, or its removal.
bool WriteKey(State& state, const std::string& key) {
  const auto found = state.values.find(key);
  sqlite3_stmt* statement = found == state.values.end() ? state.prepared.remove : state.prepared.insert;
  if (statement) {
    if (found == state.values.end()) {
      BindText(statement, 1, key);
    } else {
      BindEntry(statement, key, found->second);
    }
  }
  return Run(state.db, statement);
}

// Writes what the open transaction changed so far; false (noted) at the first write refused.
bool WritePending(State& state) {
  bool ok = !state.transactionFailed;
  if (ok && state.pendingDeleteAll) ok = Run(state.db, state.prepared.removeAll);
  for (auto key = state.pending.begin(); ok && key != state.pending.end(); ++key) ok = WriteKey(state, *key);
  state.pending.clear();
  state.pendingDeleteAll = false;
  if (!state.transactionFailed) NoteWrite(state, ok);
  return ok;
}

// Stores one value. Outside a transaction it is kept in memory once the database took it.
void Store(const std::string& key, Entry entry) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  if (!Db(state) || SkipsWrites(state)) return;
  if (state.transactionDepth > 0) {
    RememberForUndo(state, key);
    state.values.insert_or_assign(key, std::move(entry));
    state.pending.insert(key);
    return;
  }
  sqlite3_stmt* insert = state.prepared.insert;
  if (insert) BindEntry(insert, key, entry);
  const bool ok = Run(state.db, insert);
  NoteWrite(state, ok);
  if (ok) state.values.insert_or_assign(key, std::move(entry));
}

// Ends the outermost transaction: commits it, or rolls it back when one of its writes failed.
// True when its writes reached the file.
bool FinishTransaction(State& state) {
  sqlite3* db = state.db;
  const bool failed = !db || !WritePending(state) || state.transactionFailed;
  state.transactionFailed = false;
  if (!db) return false;
  const bool open = !sqlite3_get_autocommit(db);
  if (failed) {
    if (open) Run(db, state.prepared.rollback);
    UndoTransaction(state);
    Log::Error("Stored settings: a transaction was rolled back: one of its writes failed or an error left it");
    return false;
  }
  if (open && !Run(db, state.prepared.commit)) {
    NoteWrite(state, false);
    if (!sqlite3_get_autocommit(db)) Run(db, state.prepared.rollback);
    UndoTransaction(state);
    return false;
  }
  state.undo.clear();
  return state.fault == SaveFault::None;
}

}  // namespace

int StoredSettings::GetInt(const std::string& key, int fallback) {
  return Lookup(key, ValueType::Int, [](const Entry& entry) { return static_cast<int>(entry.integer); })
      .value_or(fallback);
}

float StoredSettings::GetFloat(const std::string& key, float fallback) {
  return Lookup(key, ValueType::Float, [](const Entry& entry) { return static_cast<float>(entry.real); })
      .value_or(fallback);
}

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) {
  return Lookup(key, ValueType::String, [](const Entry& entry) { return entry.text; }).value_or(fallback);
}

std::optional<std::int64_t> StoredSettings::TryGetInt64(const std::string& key) {
  const std::optional<std::optional<std::int64_t>> value = Lookup(
      key, ValueType::String, [](const Entry& entry) { return ParseNumber<std::int64_t>(entry.text); });
  return value ? *value : std::nullopt;
}

std::int64_t StoredSettings::GetInt64(const std::string& key, std::int64_t fallback) {
  return TryGetInt64(key).value_or(fallback);
}

void StoredSettings::SetInt64(const std::string& key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

void StoredSettings::SetInt(const std::string& key, int value) {
  Entry entry;
  entry.type = static_cast<int>(ValueType::Int);
  entry.integer = value;
  Store(key, std::move(entry));
}

void StoredSettings::SetFloat(const std::string& key, float value) {
  Entry entry;
  entry.type = static_cast<int>(ValueType::Float);
  entry.real = value;
  Store(key, std::move(entry));
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
  Entry entry;
  entry.type = static_cast<int>(ValueType::String);
  entry.text = value;
  Store(key, std::move(entry));
}

bool StoredSettings::HasKey(const std::string& key) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  return Db(state) && state.values.count(key) > 0;
}

void StoredSettings::DeleteKey(const std::string& key) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  if (!Db(state) || SkipsWrites(state)) return;
  const bool held = state.values.count(key) > 0;
  if (state.transactionDepth > 0) {
    if (!held) return;
    RememberForUndo(state, key);
    state.values.erase(key);
    state.pending.insert(key);
    return;
  }
  sqlite3_stmt* remove = state.prepared.remove;
  if (remove) BindText(remove, 1, key);
  const bool ok = Run(state.db, remove);
  NoteWrite(state, ok);
  if (ok && held) state.values.erase(key);
}

void StoredSettings::DeleteAll() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  if (!Db(state) || SkipsWrites(state)) return;
  if (state.transactionDepth > 0) {
    for (auto& [key, entry] : state.values) state.undo.emplace_back(key, std::move(entry));
    state.values.clear();
    state.pending.clear();
    state.pendingDeleteAll = true;
    return;
  }
  const bool ok = Run(state.db, state.prepared.removeAll);
  NoteWrite(state, ok);
  if (ok) state.values.clear();
}

void StoredSettings::Save() {}

StoredSettings::Recovery StoredSettings::StartRecovery() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  Db(state);
  return state.recovery;
}

StoredSettings::SaveFault StoredSettings::Fault() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  Db(state);
  return state.fault;
}

bool StoredSettings::RefreshLastGoodCopy() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  sqlite3* db = Db(state);
  if (!db || state.fault != SaveFault::None) return false;
  if (state.file.empty()) return true;  // a store in memory by design is never restored
  if (state.transactionDepth > 0) {
    // The copy would hold writes that may still be rolled back.
    Log::Error("Stored settings: the last good copy is not taken inside a transaction");
    return false;
  }
  bool kept = false;
  KeepLastGoodCopy(db, state.file, kept);
  return kept;
}

std::int64_t StoredSettings::CommitCount() { return commits.load(); }

StoredSettings::Transaction::Transaction() : exceptions_(std::uncaught_exceptions()) {
  State& state = Shared();
  state.mutex.lock();  // held for the transaction's life: no other thread's write joins it
  if (state.transactionDepth++ > 0) return;
  state.transactionFailed = false;
  state.undo.clear();
  state.pending.clear();
  state.pendingDeleteAll = false;
  if (sqlite3* db = Db(state)) NoteWrite(state, Run(db, state.prepared.begin));
}

bool StoredSettings::Transaction::Commit() {
  if (!open_) return saved_;
  open_ = false;
  State& state = Shared();
  // A nested one writes what is pending so far, so that its answer covers its writes.
  saved_ = --state.transactionDepth == 0 ? FinishTransaction(state)
                                         : WritePending(state) && state.fault == SaveFault::None;
  state.mutex.unlock();
  return saved_;
}

StoredSettings::Transaction::~Transaction() {
  if (open_ && std::uncaught_exceptions() > exceptions_) Shared().transactionFailed = true;
  Commit();
}

void StoredSettings::OpenAt(const std::filesystem::path& file) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  Detach(state);
  Attach(state, OpenFile(file, state));
}

void StoredSettings::UseInMemory() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  Detach(state);
  state.file.clear();
  state.fault = SaveFault::None;
  state.recovery = Recovery::None;
  Attach(state, OpenInMemory());
}

void StoredSettings::Close() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  const bool saving = state.db && !state.file.empty() && state.fault == SaveFault::None && state.transactionDepth == 0;
  if (saving) {
    // The last connection's close folds the log into the file and removes it; truncating first
    // keeps the log small even if a reader holds the file open elsewhere.
    sqlite3_exec(state.db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    bool kept = false;
    KeepLastGoodCopy(state.db, state.file, kept);
  }
  Detach(state);
}

}  // namespace engine
