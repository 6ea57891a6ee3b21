#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Packaged content: assets found by key or by label, listed in <asset dir>/manifest.json:
//
//   { "assets":  [ { "key": "CoinParticleRenderTexture", "type": "texture",
//                    "path": "textures/coins.png", "labels": ["effects"] } ],
//     "folders": [ { "path": "sounds", "type": "audio", "labels": ["sounds"], "keyPrefix": "" } ] }
//
// A folder entry adds every file in the folder (and below, unless "recursive": false) keyed by keyPrefix + its name without
// extension; explicit assets win over folder ones with the same key. Types: "sprite", "texture"
// (a PNG or JPEG file, decoded), "audio" (length from the WAV header or "length"), "text" (the
// file's contents), "prefab" (the Prefab whose builder is registered under the path, or the key
// when there is no path); other types load through a loader registered for them. Paths are relative to the asset directory:
// $TRESMONTE_ASSET_DIR, else the build's asset directory.
struct AssetEntry {
  std::string key;
  std::string type;
  std::string path;
  std::vector<std::string> labels;
  float length = 0;  // audio: seconds, when given
};

enum class LoadStatus { None, Succeeded, Failed };

// One load's claim on its assets. Completes in a later frame; a load of an unknown key or label
// fails with a logged error. Release ends the claim and forgets the result.
class LoadHandle {
public:
  LoadHandle() = default;

  bool Valid() const { return static_cast<bool>(state_); }
  bool IsDone() const;
  LoadStatus Status() const;
  // The asset of a key load (empty until done, or when failed).
  const std::any& Result() const;
  // The assets of a label load, in catalogue order.
  const std::vector<std::any>& Results() const;
  template <typename T>
  std::shared_ptr<T> As() const {
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&Result())) return *p;
    return nullptr;
  }
  // Runs at once when already done, else when the load ends.
  void OnCompleted(std::function<void(const LoadHandle&)> callback) const;
  void Release();

  struct State;  // opaque
  explicit LoadHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
  std::shared_ptr<State> state_;
};

class Content {
public:
  using Loader = std::function<std::any(const AssetEntry& entry, const std::string& fullPath)>;

  // Reads the manifest; the callback runs in a later frame with the outcome. A missing or broken
  // manifest is logged and leaves an empty catalogue.
  static void Initialize(std::function<void(bool)> onDone = {});
  // The same, at once (for tools and tests).
  static bool InitializeNow();
  // Replaces the catalogue with a manifest text (tests).
  static bool LoadManifestText(const std::string& json);
  static bool IsInitialized();
  static std::string AssetDirectory();

  static bool Exists(const std::string& keyOrLabel);
  static const AssetEntry* Locate(const std::string& key);
  static std::vector<std::string> Keys();
  static std::vector<std::string> KeysWithLabel(const std::string& label);

  static LoadHandle LoadAsync(const std::string& key);
  // Loads every asset with the label; perAsset runs for each as it arrives.
  static LoadHandle LoadLabelAsync(const std::string& label,
                                   std::function<void(const std::any&, const AssetEntry&)> perAsset = {});
  static void Release(LoadHandle& handle) { handle.Release(); }
  // Live loads (not released), for leak checks.
  static int OpenHandles();

  static void RegisterLoader(const std::string& type, Loader loader);
  static void Reset();
};

}  // namespace engine
