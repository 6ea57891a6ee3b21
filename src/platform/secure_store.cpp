/*
 * Keeps secrets in a map, either for the process alone or backed by one JSON file. The file-backed
 * store reads its file once, in the constructor, and answers from memory afterwards. Set and
 * Delete only mark the map as changed; Flush writes it out whole.
 */
#include "platform/secure_store.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/file_read.h"
#include "engine/log.h"
#include "engine/json_text.h"

namespace platform {

std::optional<std::string> InMemorySecureStore::Get(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void InMemorySecureStore::Set(const std::string& key, const std::string& value) { values_[key] = value; }

void InMemorySecureStore::Delete(const std::string& key) { values_.erase(key); }

FileSecureStore::FileSecureStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void FileSecureStore::Load() {
  std::error_code error;
  const engine::FileRead read = engine::ReadFileUpTo(file_, kMaxFileBytes);
  // No file yet is the normal first run: the store starts empty and nothing is logged or moved.
  if (read.outcome == engine::FileRead::Outcome::Missing) return;
  try {
    if (!read.Ok()) throw std::runtime_error(read.Why(kMaxFileBytes));
    const nlohmann::json json = engine::JsonText::Parse(read.bytes);
    // Filled apart from values_, so a value that is no string, which makes get throw, leaves the
    // store empty and not half loaded.
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) values[key] = value.get<std::string>();
    values_ = std::move(values);
    return;
  } catch (const std::exception&) {
  }
  std::filesystem::path aside = file_;
  aside += ".unreadable";
  // Looks for a free name, since a rename could replace an earlier damaged file: ".unreadable",
  // then ".unreadable1", ".unreadable2" and so on.
  for (int n = 1; std::filesystem::exists(aside, error); ++n) {
    aside = file_;
    aside += ".unreadable" + std::to_string(n);
  }
  std::filesystem::rename(file_, aside, error);
  engine::Log::Error("The secure store " + file_.string() + " could not be read; it was moved to " + aside.string() +
                     (error ? " (the move failed: " + error.message() + ")" : ""));
}

std::optional<std::string> FileSecureStore::Get(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void FileSecureStore::Set(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

void FileSecureStore::Delete(const std::string& key) {
  // The erase stands first because || stops at a true left side: with dirty_ in front, a store
  // already changed would keep the key.
  dirty_ = values_.erase(key) > 0 || dirty_;
}

void FileSecureStore::Flush() {
  if (!dirty_) return;
  std::string error;
  // The temporary file is made 0600 before any secret is written to it.
  if (engine::WriteFileAtomically(file_, nlohmann::json(values_).dump(), error)) {
    // Cleared only after a successful write, so a failed one is tried again at the next Flush.
    dirty_ = false;
    return;
  }
  engine::Log::Error("The secure store could not be written: " + error);
}

}  // namespace platform
