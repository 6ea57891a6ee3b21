/*
 * Reads a data file from the first search folder that holds it, on a worker thread. The path is
 * checked before any folder is touched, and failures come back as text in the result's error
 * field.
 */
#include "engine/packaged_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/content.h"

#ifndef TRESMONTE_GENERATED_ASSET_DIR
#define TRESMONTE_GENERATED_ASSET_DIR ""
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

PackagedFileRead ReadFirstFound(const std::string& relativePath, const std::vector<std::string>& folders) {
  PackagedFileRead read;
  const fs::path relative(relativePath);
  // Packaged data is named relative to its folder; an absolute path or a climb out is refused.
  if (relativePath.empty() || relative.is_absolute() || relative.has_root_name()) {
    read.error = "not a packaged data path: " + relativePath;
    return read;
  }
  for (const auto& part : relative)
    if (part == "..") {
      read.error = "not a packaged data path: " + relativePath;
      return read;
    }
  for (const auto& folder : folders) {
    const fs::path full = fs::path(folder) / relative;
    // Keeps the first place searched, for the result when no folder has the file.
    if (read.path.empty()) read.path = full.string();
    std::error_code error;
    // A directory, or a path that cannot be examined, counts as not found here; the error_code
    // overload reports instead of throwing.
    if (!fs::is_regular_file(full, error)) continue;
    read.path = full.string();
    std::ifstream in(full, std::ios::binary);
    // Once a file is found the search ends: one that cannot be opened is an error, not a reason to
    // try the next folder.
    if (!in) {
      read.error = "cannot open " + full.string();
      return read;
    }
    read.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
      // Drop a partial read, so a failed result carries no bytes.
      read.bytes.clear();
      read.error = "read failed: " + full.string();
    }
    return read;
  }
  read.error = "file not found: " + relativePath;
  return read;
}

}  // namespace

std::vector<std::string> PackagedDataFolders() {
  std::vector<std::string> folders{Content::AssetDirectory()};
  const std::string generated = TRESMONTE_GENERATED_ASSET_DIR;
  if (!generated.empty() && generated != folders.front()) folders.push_back(generated);
  return folders;
}

Task<PackagedFileRead> ReadPackagedFileAsync(const std::string& relativePath) {
  // Both captures are copies, and the folder list is made on the calling thread, before the worker
  // starts.
  return Task<PackagedFileRead>::Run(
      [relativePath, folders = PackagedDataFolders()] { return ReadFirstFound(relativePath, folders); });
}

}  // namespace engine
