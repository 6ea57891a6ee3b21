#pragma once

#include <string>
#include <vector>

// A list of texts kept in one text setting: the Base64 of a byte header (3, then one length
// byte per text), "|", then the texts joined. Main thread only.
class StoredStringArray {
public:
  static constexpr unsigned char HeaderMark = 3;
  static constexpr std::size_t MaxLength = 255;

  // Empty when absent; a damaged value reads as empty and logs an error.
  static std::vector<std::string> Get(const std::string& key);
  // Refuses (false, logged, nothing stored) a text longer than 255 bytes, which its one length
  // byte cannot hold.
  static bool Set(const std::string& key, const std::vector<std::string>& texts);

  static std::string Encode(const std::vector<std::string>& texts);
  static bool Decode(const std::string& stored, std::vector<std::string>& texts, bool& wrongMark);
};
