#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/task.h"

// An on-disk cache of downloaded pictures (and of any bytes) by text key, in the "fileCache"
// folder of the app's cache directory. Each entry is a data file and a ".hash" side file with the
// 16-byte MD5 of the data; a read whose digest does not match is a miss and removes the entry.
// The work on one key runs off the main thread in the order it was asked for; different keys run
// side by side. Results come back on the main thread. Nothing throws; failures read as misses.
// Call from the main thread.
class FileCache {
public:
  using Bytes = std::vector<std::uint8_t>;
  using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;
  // Must call its receiver once, on the main thread, with the picture or with none.
  using Fetch = std::function<void(TextureCallback receiver)>;

  // The cached picture, in a later frame; on a miss, what fetch hands over, stored for next time.
  static void GetTexture(const std::string& key, Fetch fetch, TextureCallback callback);
  // The same, downloading url on a miss.
  static void GetTexture(const std::string& key, const std::string& url, TextureCallback callback);
  // Stores a picture as PNG under the key, then calls back with it (also with none).
  static void OnTextureReceived(const std::string& key, std::shared_ptr<engine::Texture> texture,
                                TextureCallback callback);

  static bool Contains(const std::string& key);
  // The verified bytes, or none when missing or invalid.
  static engine::Task<std::optional<Bytes>> LoadFromCacheAsync(const std::string& key);
  // Calls back on the main thread in a later frame.
  static void LoadFromCache(const std::string& key, std::function<void(std::optional<Bytes>)> callback);
  // Starts storing; empty bytes are not stored.
  static void SaveToCache(const std::string& key, Bytes bytes);
  static void Remove(const std::string& key);

  // Keys as file names: "%" first, then NUL and "/" become "%" and four hex digits. A key that is
  // empty, "." or ".." cannot be stored; one whose name would pass 200 bytes is named by its hash.
  static std::optional<std::string> EscapeFilename(const std::string& key);
  // The SHA-256 of a text in hex: a key part made from data other players send.
  static std::string HashedKeyPart(const std::string& text);
  static std::filesystem::path CacheBasePath();
  static std::optional<std::filesystem::path> GetFilePathForKey(const std::string& key);
  static std::optional<std::filesystem::path> GetHashFilePathForKey(const std::string& key);

  // Blocks until every queued operation has run (tests and shutdown).
  static void WaitUntilIdle();
};
