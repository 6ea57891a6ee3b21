#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "shell/log_manager.h"

// One object in one file: a 7-bit length prefix (low groups first, high bit on all but the last
// byte), then the object's JSON as compact UTF-8. Bytes after the text are ignored. A save goes to
// a temporary file that is flushed and renamed over the old one, so a crash leaves the old save or
// the new one, never a mix. Failures are logged and absorbed. Caller's thread.
class SaveSystem {
public:
  template <typename T>
  static void SaveClass(const T& object, const std::string& path) {
    std::string text;
    try {
      text = nlohmann::json(object).dump();
    } catch (const std::exception& error) {
      LogManager::LogException(error);
      return;
    }
    WriteString(path, text);
  }

  // None when the file is missing or empty (silently), or unreadable (logged).
  template <typename T>
  static std::optional<T> LoadClass(const std::string& path) {
    const std::optional<std::string> text = ReadString(path);
    if (!text) return std::nullopt;
    try {
      const nlohmann::json json = nlohmann::json::parse(*text);
      if (json.is_null()) return std::nullopt;
      return json.get<T>();
    } catch (const std::exception& error) {
      LogLoadError(error.what());
      return std::nullopt;
    }
  }

  static void Delete(const std::string& path);

  // The length-prefixed string form, for the file and its tests.
  static std::string EncodeLength(std::size_t length);
  static void WriteString(const std::string& path, std::string_view text);
  // The string at the start of the file; none when missing, empty or broken (logged).
  static std::optional<std::string> ReadString(const std::string& path);

private:
  static void LogLoadError(const std::string& inner);
};
