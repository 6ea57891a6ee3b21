#include "engine/file_read.h"

#include <fstream>

namespace engine {
namespace {

std::string Size(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string FileRead::Why(std::size_t maxBytes) const {
  switch (outcome) {
    case Outcome::Read: return "read";
    case Outcome::Missing: return "missing";
    case Outcome::TooLarge: return "larger than " + Size(maxBytes);
    case Outcome::Unreadable: break;
  }
  return "unreadable";
}

FileRead ReadFileUpTo(const std::filesystem::path& path, std::size_t maxBytes) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {FileRead::Outcome::Missing, {}};
  // A folder or a device is no file of ours; its size is no guide either.
  if (!std::filesystem::is_regular_file(path, error)) return {FileRead::Outcome::Unreadable, {}};
  const auto size = std::filesystem::file_size(path, error);
  if (!error && size > maxBytes) return {FileRead::Outcome::TooLarge, {}};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {FileRead::Outcome::Unreadable, {}};
  // The size may have changed since it was asked: one byte past it, or past the cap, tells.
  const std::size_t expected = error ? maxBytes : static_cast<std::size_t>(size);
  std::string bytes(expected + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return {FileRead::Outcome::Unreadable, {}};
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > expected && expected < maxBytes) {
    // It grew while being read: take it as it is now, up to the cap.
    in.clear();
    std::string rest(maxBytes - bytes.size() + 1, '\0');
    in.read(rest.data(), static_cast<std::streamsize>(rest.size()));
    if (in.bad()) return {FileRead::Outcome::Unreadable, {}};
    bytes.append(rest, 0, static_cast<std::size_t>(in.gcount()));
  }
  if (bytes.size() > maxBytes) return {FileRead::Outcome::TooLarge, {}};
  return {FileRead::Outcome::Read, std::move(bytes)};
}

}  // namespace engine
