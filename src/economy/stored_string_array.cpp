#include "economy/stored_string_array.h"

#include <array>
#include <optional>

#include "engine/stored_settings.h"
#include "shell/log_manager.h"

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const std::string& bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) value |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) value |= static_cast<unsigned char>(bytes[i + 2]);
    out += Alphabet[(value >> 18) & 63];
    out += Alphabet[(value >> 12) & 63];
    out += left > 1 ? Alphabet[(value >> 6) & 63] : '=';
    out += left > 2 ? Alphabet[value & 63] : '=';
  }
  return out;
}

int SextetOf(char c) {
  for (int i = 0; i < 64; ++i)
    if (Alphabet[i] == c) return i;
  return -1;
}

std::optional<std::string> FromBase64(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::array<int, 4> sextets{};
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        ++padding;
        sextets[k] = 0;
        continue;
      }
      if (padding > 0) return std::nullopt;
      sextets[k] = SextetOf(c);
      if (sextets[k] < 0) return std::nullopt;
    }
    const unsigned value = (sextets[0] << 18) | (sextets[1] << 12) | (sextets[2] << 6) | sextets[3];
    out += static_cast<char>((value >> 16) & 0xFF);
    if (padding < 2) out += static_cast<char>((value >> 8) & 0xFF);
    if (padding < 1) out += static_cast<char>(value & 0xFF);
  }
  return out;
}

}  // namespace

std::string StoredStringArray::Encode(const std::vector<std::string>& texts) {
  std::string header(1, static_cast<char>(HeaderMark));
  std::string joined;
  for (const std::string& text : texts) {
    header += static_cast<char>(static_cast<unsigned char>(text.size()));
    joined += text;
  }
  return ToBase64(header) + "|" + joined;
}

bool StoredStringArray::Decode(const std::string& stored, std::vector<std::string>& texts, bool& wrongMark) {
  texts.clear();
  wrongMark = false;
  const std::size_t bar = stored.find('|');
  if (bar == std::string::npos || bar < 4) return false;
  const std::optional<std::string> header = FromBase64(stored.substr(0, bar));
  if (!header || header->empty()) return false;
  if (static_cast<unsigned char>((*header)[0]) != HeaderMark) {
    wrongMark = true;
    return false;
  }
  std::size_t position = bar + 1;
  for (std::size_t i = 1; i < header->size(); ++i) {
    const std::size_t length = static_cast<unsigned char>((*header)[i]);
    if (position + length > stored.size()) {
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
