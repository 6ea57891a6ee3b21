#pragma once

#include <filesystem>

namespace engine {

// The app's own folders. In order of precedence: a test root, the folder named by
// TRESMONTE_DATA_DIR (user data there, cache in its "cache" folder; a relative one is taken
// from the working folder), then the XDG folders
// ($XDG_DATA_HOME or ~/.local/share, $XDG_CACHE_HOME or ~/.cache) with a "tresmonte" folder.
// Each call creates the folder when it is missing; a folder that cannot be created is logged
// and its path still returned.
class Paths {
public:
  static std::filesystem::path UserData();
  static std::filesystem::path Cache();

  // Keeps tests away from the real home: user data under root/"data", cache under root/"cache".
  static void SetRootForTests(const std::filesystem::path& root);
  static void ResetForTests();
};

}  // namespace engine
