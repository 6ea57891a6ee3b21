#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// A file the app reads back, taken whole only when it holds at most maxBytes. A longer file is
// read no further than one byte past the cap, so a huge or endless one costs no more than that.
// Any thread.
struct FileRead {
  enum class Outcome { Read, Missing, TooLarge, Unreadable };
  Outcome outcome = Outcome::Missing;
  std::string bytes;  // the contents when Read

  bool Ok() const { return outcome == Outcome::Read; }
  // "missing", "larger than 64 KiB" or "unreadable", for a log line.
  std::string Why(std::size_t maxBytes) const;
};

FileRead ReadFileUpTo(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
