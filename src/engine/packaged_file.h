#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/task.h"

namespace engine {

// The outcome of reading one packaged file: its bytes, or why it could not be read.
struct PackagedFileRead {
  std::string path;  // where it was read, or the first place searched when not found
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty when the read succeeded

  bool Succeeded() const { return error.empty(); }
};

// Reads a read-only data file by its path under the asset folder (Content::AssetDirectory()),
// then under the build's generated-data folder. The read runs on a worker thread; the task
// completes with the result, never with an exception, and awaiting it in a routine hands the
// bytes to the main thread.
Task<PackagedFileRead> ReadPackagedFileAsync(const std::string& relativePath);

// The folders searched, in order.
std::vector<std::string> PackagedDataFolders();

}  // namespace engine
