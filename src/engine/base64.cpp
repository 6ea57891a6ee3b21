/*
 * Converts bytes to Base64 and back, handling three bytes as four characters of six bits each.
 * Decoding is strict and answers nullopt on malformed text. The URL form is translated to the
 * standard one and then goes through the same decoder.
 */
#include "engine/base64.h"

#include <array>

namespace engine {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ToBase64(const std::string& bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // Without the unsigned cast a byte such as FF would be negative where char is signed, and its
    // sign bits would spill over the neighbouring bytes.
    unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) value |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) value |= static_cast<unsigned char>(bytes[i + 2]);
    out += Alphabet[(value >> 18) & 63];
    out += Alphabet[(value >> 12) & 63];
    // Missing bytes become padding: "fo" has two bytes, giving "Zm8" and one "=".
    out += left > 1 ? Alphabet[(value >> 6) & 63] : '=';
    out += left > 2 ? Alphabet[value & 63] : '=';
  }
  return out;
}

namespace {

int SextetOf(char c) {
  // Stopping at 64 keeps the array's terminating zero from matching.
  for (int i = 0; i < 64; ++i)
    if (Alphabet[i] == c) return i;
  return -1;
}

}  // namespace

std::optional<std::string> FromBase64(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::array<int, 4> sextets{};
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // Padding may stand only in the last two places of the final group; a normal character after
      // it is rejected below.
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

std::optional<std::string> FromBase64Url(std::string text) {
  for (char& c : text) {
    // Must precede the translation, after which the two alphabets can no longer be told apart.
    if (c == '+' || c == '/') return std::nullopt;
    if (c == '-') c = '+';
    if (c == '_') c = '/';
  }
  // One leftover character holds six bits, too few for a byte. Remainders of 2 or 3 are padded to
  // a full group.
  if (text.size() % 4 == 1) return std::nullopt;
  while (text.size() % 4 != 0) text += '=';
  return FromBase64(text);
}

}  // namespace engine
