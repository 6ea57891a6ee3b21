#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "shell/log_manager.h"
#include "engine/json_text.h"

// One object in one file: a 7-bit length prefix (low groups first, high bit on all but the last
// byte), then the object's JSON as compact UTF-8. Bytes after the text are ignored. A save goes to
// a temporary file that is flushed and renamed over the old one, so a crash leaves the old save or
// the new one, never a mix. Failures are logged and absorbed. Caller's thread.
//
// A save that must commit with stored settings (a grant and the record that it was made) is
// staged first: the text goes into the stored settings, inside the caller's transaction, and the
// next write of the file replaces the staged text. Until then every read of the file answers the
// staged text, so a process killed between the commit and the file write reads the new save.
class SaveSystem {
public:
  // The largest save, a keno card's two multiplier tables, takes some 150 KB; a file past this is
  // no save of ours and is not read.
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

  template <typename T>
  static void SaveClass(const T& object, const std::string& path) {
    if (const std::optional<std::string> text = JsonText(object)) WriteString(path, *text);
  }

  // Main thread only (it writes the stored settings); SaveClass with the same path afterwards,
  // outside the transaction, writes the file.
  template <typename T>
  static void StageClass(const T& object, const std::string& path) {
    if (const std::optional<std::string> text = JsonText(object)) StageString(path, *text);
  }

  // None when the file is missing or empty (silently), or unreadable (logged).
  template <typename T>
  static std::optional<T> LoadClass(const std::string& path) {
    const std::optional<std::string> text = ReadString(path);
    if (!text) return std::nullopt;
    try {
      const nlohmann::json json = engine::JsonText::Parse(*text);
      if (json.is_null()) return std::nullopt;
      return json.get<T>();
    } catch (const std::exception& error) {
      LogLoadError(error.what());
      return std::nullopt;
    }
  }

  // Removes the file and any save staged for it.
  static void Delete(const std::string& path);

  // The length-prefixed string form, for the file and its tests.
  static std::string EncodeLength(std::size_t length);
  // A written file drops the save staged for it; a failed write keeps it.
  static void WriteString(const std::string& path, std::string_view text);
  static void StageString(const std::string& path, std::string_view text);
  // The staged text when there is one (written to the file first), else the string at the start
  // of the file; none when missing, empty or broken (logged).
  static std::optional<std::string> ReadString(const std::string& path);

private:
  template <typename T>
  static std::optional<std::string> JsonText(const T& object) {
    try {
      return nlohmann::json(object).dump();
    } catch (const std::exception& error) {
      LogManager::LogException(error);
      return std::nullopt;
    }
  }
  static std::string StagedKey(const std::string& path);
  static std::optional<std::string> ReadFile(const std::string& path);
  static void LogLoadError(const std::string& inner);
};
