/*
 * Chooses the user data and cache folders and creates them on request. A test root wins, then
 * TRESMONTE_DATA_DIR, then the matching XDG variable, then a folder under the home directory. The
 * environment is read again on each call, so nothing but the test root is remembered between
 * calls.
 */
#include "engine/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "tresmonte";

std::mutex& RootMutex() {
  static std::mutex mutex;
  return mutex;
}

// Hands out a reference to shared state: hold RootMutex for as long as it is used.
std::optional<std::filesystem::path>& TestRoot() {
  static std::optional<std::filesystem::path> root;
  return root;
}

// Returns a copy so that the lock is released before folders are created or errors logged.
std::optional<std::filesystem::path> TestRootCopy() {
  std::lock_guard lock(RootMutex());
  return TestRoot();
}

// Relative values are ignored, as the XDG rules ask.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

// Our own variable, unlike the XDG ones, may be relative: it is taken from the working folder.
std::optional<std::filesystem::path> DataDirFromEnvironment() {
  const char* value = std::getenv("TRESMONTE_DATA_DIR");
  if (!value || !*value) return std::nullopt;
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(value, error);
  if (error) {
    Log::Error(std::string("TRESMONTE_DATA_DIR cannot be resolved: ") + error.message());
    return std::nullopt;
  }
  // Resolves "." and ".." by text alone, so the folder need not exist yet.
  return path.lexically_normal();
}

// Falls back from HOME to the user database, then to the temporary folder, so there is a base even
// for an account without a home.
std::filesystem::path Home() {
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
    return entry->pw_dir;
  return std::filesystem::temp_directory_path();
}

// A failure is logged but the path is still returned, so callers must expect that the folder may
// be missing.
std::filesystem::path Ensure(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Log::Error("Could not create folder " + folder.string() + ": " + error.message());
  return folder;
}

}  // namespace

std::filesystem::path Paths::UserData() {
  if (auto root = TestRootCopy()) return Ensure(*root / "data");
  if (auto dir = DataDirFromEnvironment()) return Ensure(*dir);
  // With XDG_DATA_HOME=/d the result is /d/tresmonte; with it unset and HOME=/h it is
  // /h/.local/share/tresmonte.
  const auto base = AbsoluteFromEnvironment("XDG_DATA_HOME").value_or(Home() / ".local" / "share");
  return Ensure(base / kAppFolder);
}

std::filesystem::path Paths::Cache() {
  if (auto root = TestRootCopy()) return Ensure(*root / "cache");
  // The override names the data folder itself, so the cache goes into a subfolder of it and no
  // application name is added.
  if (auto dir = DataDirFromEnvironment()) return Ensure(*dir / "cache");
  const auto base = AbsoluteFromEnvironment("XDG_CACHE_HOME").value_or(Home() / ".cache");
  return Ensure(base / kAppFolder);
}

void Paths::SetRootForTests(const std::filesystem::path& root) {
  std::lock_guard lock(RootMutex());
  TestRoot() = root;
}

void Paths::ResetForTests() {
  std::lock_guard lock(RootMutex());
  TestRoot().reset();
}

}  // namespace engine
