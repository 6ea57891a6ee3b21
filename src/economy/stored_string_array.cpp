/*
 * Packs a list of texts into one setting and unpacks it again. Set checks the lengths that Encode
 * relies on, and Get leaves the format checks to Decode and logs what it rejects.
 */
#include "economy/stored_string_array.h"

#include <array>
#include <optional>

#include "engine/base64.h"
#include "engine/stored_settings.h"
#include "shell/log_manager.h"


std::string StoredStringArray::Encode(const std::vector<std::string>& texts) {
  std::string header(1, static_cast<char>(HeaderMark));
  std::string joined;
  for (const std::string& text : texts) {
    // One byte holds the length, so 300 would be written as 44; Set turns such texts away first.
    header += static_cast<char>(static_cast<unsigned char>(text.size()));
    joined += text;
  }
  // The texts "ab" and "c" give the header bytes 3, 2, 1 and are stored as "AwIB|abc".
  return engine::ToBase64(header) + "|" + joined;
}

bool StoredStringArray::Decode(const std::string& stored, std::vector<std::string>& texts, bool& wrongMark) {
  texts.clear();
  wrongMark = false;
  const std::size_t bar = stored.find('|');
  // Base64 has no bar, so the first one ends the header even if a text contains bars. Its shortest
  // non-empty form is four characters.
  if (bar == std::string::npos || bar < 4) return false;
  const std::optional<std::string> header = engine::FromBase64(stored.substr(0, bar));
  if (!header || header->empty()) return false;
  if (static_cast<unsigned char>((*header)[0]) != HeaderMark) {
    wrongMark = true;
    return false;
  }
  std::size_t position = bar + 1;
  for (std::size_t i = 1; i < header->size(); ++i) {
    const std::size_t length = static_cast<unsigned char>((*header)[i]);
    if (position + length > stored.size()) {
      // Texts already read are dropped, so a failed call never leaves a partial list.
      texts.clear();
      return false;
    }
    texts.push_back(stored.substr(position, length));
    position += length;
  }
  return true;
}

std::vector<std::string> StoredStringArray::Get(const std::string& key) {
  if (!engine::StoredSettings::HasKey(key)) return {};
  std::vector<std::string> texts;
  bool wrongMark = false;
  if (Decode(engine::StoredSettings::GetString(key), texts, wrongMark)) return texts;
  LogManager::LogError(wrongMark ? key + " is not a string array" : "Corrupt preference file for " + key);
  return {};
}

bool StoredStringArray::Set(const std::string& key, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    if (text.size() > MaxLength) {
      LogManager::LogError("Not stored under " + key + ": a text is longer than 255 characters");
      return false;
    }
  }
  engine::StoredSettings::SetString(key, Encode(texts));
  return true;
}
