/*
 * Keeps one JSON text per file behind a length prefix, with an optional staged copy in the stored
 * settings that outranks the file while it exists. Writing the file clears the staged copy, and
 * reading a staged copy first writes it through to the file. A file that cannot be read or decoded
 * ends in a log entry and an empty result.
 */
#include "shell/save_system.h"

#include <filesystem>
#include <stdexcept>

#include "engine/atomic_file.h"
#include "engine/file_read.h"
#include "engine/stored_settings.h"

namespace fs = std::filesystem;

// The body runs before the test, so 0 still yields one byte. 300 gives 0xAC (low seven bits 0x2C
// plus the high bit), then 0x02.
std::string SaveSystem::EncodeLength(std::size_t length) {
  std::string prefix;
  do {
    auto group = static_cast<unsigned char>(length & 0x7F);
    length >>= 7;
    if (length) group |= 0x80;
    prefix.push_back(static_cast<char>(group));
  } while (length);
  return prefix;
}

// By file name: the stored settings live in the same data folder as the files.
std::string SaveSystem::StagedKey(const std::string& path) {
  return "staged_save_" + fs::path(path).filename().string();
}

void SaveSystem::WriteString(const std::string& path, std::string_view text) {
  std::string error;
  if (!engine::WriteFileAtomically(path, EncodeLength(text.size()) + std::string(text), error)) {
    LogManager::LogException(std::runtime_error(error));
    return;
  }
  // Reached only after a successful write; until then the staged text may be the sole copy of the
  // new save.
  const std::string staged = StagedKey(path);
  if (engine::StoredSettings::HasKey(staged)) engine::StoredSettings::DeleteKey(staged);
}

void SaveSystem::StageString(const std::string& path, std::string_view text) {
  engine::StoredSettings::SetString(StagedKey(path), std::string(text));
}

std::optional<std::string> SaveSystem::ReadString(const std::string& path) {
  const std::string staged = StagedKey(path);
  if (engine::StoredSettings::HasKey(staged)) {
    const std::string text = engine::StoredSettings::GetString(staged);
    // The outcome is not checked: after a failed write the staged text stays, and the next read
    // tries again.
    WriteString(path, text);
    return text;
  }
  return ReadFile(path);
}

std::optional<std::string> SaveSystem::ReadFile(const std::string& path) {
  try {
    const engine::FileRead read = engine::ReadFileUpTo(path, kMaxFileBytes);
    if (read.outcome == engine::FileRead::Outcome::Missing) return std::nullopt;
    if (!read.Ok()) throw std::runtime_error(path + " is " + read.Why(kMaxFileBytes));
    const std::string& bytes = read.bytes;
    if (bytes.empty()) return std::nullopt;
    std::size_t length = 0;
    std::size_t at = 0;
    for (int shift = 0;; shift += 7) {
      // Shifts 0 to 28 allow five groups; a sixth is refused, as is a prefix that runs off the
      // end.
      if (at >= bytes.size() || shift > 28) throw std::runtime_error("bad length prefix");
      const auto group = static_cast<unsigned char>(bytes[at++]);
      length |= static_cast<std::size_t>(group & 0x7F) << shift;
      if (!(group & 0x80)) break;
    }
    if (length > bytes.size() - at) throw std::runtime_error("text shorter than its length prefix");
    return bytes.substr(at, length);
  } catch (const std::exception& caught) {
    LogLoadError(caught.what());
    return std::nullopt;
  }
}

void SaveSystem::LogLoadError(const std::string& inner) {
  LogManager::LogException(std::runtime_error("Error in save system"), inner);
}

void SaveSystem::Delete(const std::string& path) {
  // Comes before the file check, because a staged save can exist without a file and would bring
  // the deleted save back on the next read.
  const std::string staged = StagedKey(path);
  if (engine::StoredSettings::HasKey(staged)) engine::StoredSettings::DeleteKey(staged);
  try {
    if (!fs::exists(path)) {
      LogManager::LogError("File does not exist at " + path + ". Can not delete.");
      return;
    }
    fs::remove(path);
  } catch (const std::exception& error) {
    LogManager::LogException(error);
  }
}
