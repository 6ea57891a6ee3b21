/*
 * Turns a JSON manifest into a catalogue of entries, loads the assets those entries name and
 * counts the loads still using them. One static Catalogue holds the entries, registered loaders,
 * loaded assets and open-load count, with no locking around it. A load copies its entries and
 * starts a routine; in the next frame that routine takes an asset from the shared map or reads it,
 * adds a claim and runs the callbacks. Releasing the handle gives the claims back, and the last
 * one to go drops the asset from the map. A manifest must be read first, or no key or label is
 * found.
 */
#include "engine/content.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio_clip.h"
#include "engine/engine.h"
#include "engine/image_codec.h"
#include "engine/log.h"
#include "engine/prefab.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "engine/json_text.h"

#ifndef TRESMONTE_ASSET_DIR
#define TRESMONTE_ASSET_DIR "assets"
#endif

namespace engine {

// Shared by the handle, its copies and the routine doing the load, so the load can finish even if
// the caller drops its handle.
struct LoadHandle::State {
  LoadStatus status = LoadStatus::None;
  bool done = false;
  bool released = false;
  std::any result;
  std::vector<std::any> results;
  std::vector<std::function<void(const LoadHandle&)>> callbacks;
  std::vector<std::string> claimed;  // keys whose shared asset this load holds
};

namespace {

namespace fs = std::filesystem;

struct Catalogue {
  bool initialized = false;
  std::vector<AssetEntry> entries;
  std::map<std::string, Content::Loader> loaders;
  int open = 0;
  // Loaded assets by key, shared by every load that claims them until the last one lets go.
  struct Shared {
    std::any asset;
    int claims = 0;
  };
  std::map<std::string, Shared> loaded;
};

Catalogue& Catalog() {
  static Catalogue catalogue;
  return catalogue;
}

// ok reports whether the file opened, so an empty file gives ok with an empty text. Binary mode
// keeps image bytes and line endings unchanged.
std::string ReadFile(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

AssetEntry EntryFrom(const nlohmann::json& j) {
  AssetEntry entry;
  entry.key = j.value("key", "");
  entry.type = j.value("type", "");
  entry.path = j.value("path", "");
  entry.length = j.value("length", 0.0f);
  if (j.contains("labels") && j["labels"].is_array())
    for (const auto& label : j["labels"])
      if (label.is_string()) entry.labels.push_back(label.get<std::string>());
  return entry;
}

bool Parse(const std::string& text, std::vector<AssetEntry>& out) {
  const nlohmann::json manifest = engine::JsonText::TryParse(text);
  if (manifest.is_discarded() || !manifest.is_object()) return false;
  auto add = [&](AssetEntry entry) {
    if (entry.key.empty()) return;
    // The first entry with a key wins, which is why assets are added before folders.
    for (const auto& existing : out)
      if (existing.key == entry.key) return;
    out.push_back(std::move(entry));
  };
  if (manifest.contains("assets") && manifest["assets"].is_array())
    for (const auto& j : manifest["assets"])
      if (j.is_object()) add(EntryFrom(j));
  if (manifest.contains("folders") && manifest["folders"].is_array()) {
    const fs::path root = Content::AssetDirectory();
    for (const auto& j : manifest["folders"]) {
      if (!j.is_object()) continue;
      const AssetEntry folder = EntryFrom(j);
      const std::string prefix = j.value("keyPrefix", "");
      std::error_code error;
      std::vector<fs::path> files;
      if (j.value("recursive", true)) {
        for (auto it = fs::recursive_directory_iterator(root / folder.path, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error))
          if (it->is_regular_file()) files.push_back(it->path());
      } else {
        for (auto it = fs::directory_iterator(root / folder.path, error);
             !error && it != fs::directory_iterator(); it.increment(error))
          if (it->is_regular_file()) files.push_back(it->path());
      }
      // Directory order is unspecified, so sorting fixes both the catalogue order and which file
      // wins a clash: with a/click.wav and b/click.wav, the key click goes to the first.
      std::sort(files.begin(), files.end());
      for (const auto& file : files) {
        AssetEntry entry = folder;
        // Subfolders and extension leave no trace in the key: prefix "ui_" and
        // sounds/menu/open.wav give "ui_open".
        entry.key = prefix + file.stem().string();
        entry.path = fs::relative(file, root).generic_string();
        add(std::move(entry));
      }
    }
  }
  return true;
}

std::any LoadEntry(const AssetEntry& entry, bool& ok) {
  const fs::path full = fs::path(Content::AssetDirectory()) / entry.path;
  auto& loaders = Catalog().loaders;
  // Registered loaders come before the built-in types, so registering "texture" replaces the
  // decoding below. An empty result means failure.
  if (auto it = loaders.find(entry.type); it != loaders.end()) {
    std::any result = it->second(entry, full.string());
    ok = result.has_value();
    return result;
  }
  if (entry.type == "prefab") {
    // A prefab path names a builder, not a file, so this branch must precede the file check.
    auto prefab = Prefab::Make(entry.path.empty() ? entry.key : entry.path);
    ok = prefab != nullptr;
    return ok ? std::any(prefab) : std::any();
  }
  std::error_code error;
  if (!fs::is_regular_file(full, error)) {
    ok = false;
    return {};
  }
  ok = true;
  if (entry.type == "sprite") return std::make_shared<Sprite>(Sprite{entry.key, {}, full.string()});
  if (entry.type == "texture") {
    const std::string bytes = ReadFile(full, ok);
    auto texture = ImageCodec::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ok = ok && texture != nullptr;
    if (!ok) return {};
    texture->name = entry.key;
    return texture;
  }
  if (entry.type == "audio") {
    // A positive length in the manifest wins, and the WAV file is then not consulted: 2.5 stays
    // 2.5 seconds.
    const float length = entry.length > 0 ? entry.length : AudioClip::WavLength(full.string());
    return std::make_shared<AudioClip>(AudioClip{entry.key, length, full.string()});
  }
  // Reached by "text" and by a type with no branch above and no registered loader; both yield the
  // raw contents.
  std::string text = ReadFile(full, ok);
  return std::make_shared<std::string>(std::move(text));
}

void Finish(const std::shared_ptr<LoadHandle::State>& state, LoadStatus status, const LoadHandle& handle) {
  state->status = status;
  state->done = true;
  // Moved out first because a callback may release the load, which clears state->callbacks while
  // this loop would be walking it.
  auto callbacks = std::move(state->callbacks);
  for (auto& callback : callbacks) {
    try {
      callback(handle);
    } catch (...) {
      Log::Exception("Content load callback threw");
    }
  }
}

// The load finishes in the next frame, as a loader that reads in the background would.
Routine Complete(LoadHandle handle, std::shared_ptr<LoadHandle::State> state, std::vector<AssetEntry> entries,
                 bool label, std::function<void(const std::any&, const AssetEntry&)> perAsset) {
  co_await NextFrame();
  // A load released while waiting ends here with no claims taken and no callbacks run.
  if (state->released) co_return;
  bool allOk = true;
  for (const auto& entry : entries) {
    bool ok = false;
    std::any asset;
    auto& loaded = Catalog().loaded;
    // Two loads of one key in the same frame also meet here: the first to run stores the asset and
    // the second finds it.
    if (auto found = loaded.find(entry.key); found != loaded.end()) {
      asset = found->second.asset;
      ok = true;
    } else {
      try {
        asset = LoadEntry(entry, ok);
      } catch (const std::exception& error) {
        // A loader that throws fails its load; the catalogue goes on.
        Log::Exception("Content: loading '" + entry.key + "' threw: " + error.what());
        ok = false;
      }
      // A failed asset is not stored, so the next load of the key tries again.
      if (ok) loaded[entry.key].asset = asset;
    }
    if (ok) {
      ++loaded[entry.key].claims;
      state->claimed.push_back(entry.key);
    }
    if (!ok) {
      Log::Error("Content: could not load '" + entry.key + "' from " + entry.path);
      allOk = false;
      continue;
    }
    if (label) {
      if (perAsset) perAsset(asset, entry);
      state->results.push_back(asset);
    } else {
      state->result = std::move(asset);
    }
  }
  // One failure marks the whole load Failed, yet the others stay usable: if one of three labelled
  // entries fails, results holds two assets, both claimed.
  Finish(state, allOk ? LoadStatus::Succeeded : LoadStatus::Failed, handle);
}

LoadHandle Start(std::vector<AssetEntry> entries, bool label,
                 std::function<void(const std::any&, const AssetEntry&)> perAsset) {
  auto state = std::make_shared<LoadHandle::State>();
  LoadHandle handle(state);
  ++Catalog().open;
  Engine::Instance().StartRoutine(Complete(handle, state, std::move(entries), label, std::move(perAsset)));
  return handle;
}

LoadHandle Failed(const std::string& message) {
  Log::Error(message);
  auto state = std::make_shared<LoadHandle::State>();
  LoadHandle handle(state);
  // A failed load counts as open as well, so its handle needs a Release to bring the count back.
  ++Catalog().open;
  // Failures arrive in a later frame too, so callers see one order of events.
  Engine::Instance().StartRoutine([](LoadHandle h, std::shared_ptr<LoadHandle::State> s) -> Routine {
    // Handle and state arrive as parameters because a coroutine frame copies those; captures would
    // be gone with the temporary lambda when the routine resumes.
    co_await NextFrame();
    if (!s->released) Finish(s, LoadStatus::Failed, h);
  }(handle, state));
  return handle;
}

}  // namespace

bool LoadHandle::IsDone() const { return state_ && state_->done; }
LoadStatus LoadHandle::Status() const { return state_ ? state_->status : LoadStatus::None; }
// The reference points into the shared state; copy the asset out before releasing, or it may be
// emptied or destroyed.
const std::any& LoadHandle::Result() const {
  static const std::any empty;
  return state_ ? state_->result : empty;
}
const std::vector<std::any>& LoadHandle::Results() const {
  static const std::vector<std::any> empty;
  return state_ ? state_->results : empty;
}
void LoadHandle::OnCompleted(std::function<void(const LoadHandle&)> callback) const {
  if (!state_ || !callback) return;
  if (state_->done)
    callback(*this);
  else
    state_->callbacks.push_back(std::move(callback));
}
// LoadHandle has no destructor that does this, so dropping a handle without releasing it leaves
// its claims and the open count standing.
void LoadHandle::Release() {
  if (!state_ || state_->released) return;
  state_->released = true;
  auto& loaded = Catalog().loaded;
  // With two loads holding a key, the first release takes claims from 2 to 1 and keeps the asset;
  // the second erases it.
  for (const std::string& key : state_->claimed)
    if (auto found = loaded.find(key); found != loaded.end() && --found->second.claims <= 0) loaded.erase(found);
  state_->claimed.clear();
  state_->result.reset();
  state_->results.clear();
  state_->callbacks.clear();
  --Catalog().open;
  state_.reset();
}

std::string Content::AssetDirectory() {
  if (const char* env = std::getenv("TRESMONTE_ASSET_DIR"); env && *env) return env;
  return TRESMONTE_ASSET_DIR;
}

bool Content::LoadManifestText(const std::string& json) {
  Catalog().loaded.clear();
  std::vector<AssetEntry> entries;
  if (!Parse(json, entries)) {
    Log::Error("Content: the manifest is not valid JSON");
    Catalog().entries.clear();
    // Initialized means a read was attempted: it is true after a failure too, with an empty
    // catalogue.
    Catalog().initialized = true;
    return false;
  }
  Catalog().entries = std::move(entries);
  Catalog().initialized = true;
  return true;
}

bool Content::InitializeNow() {
  const fs::path path = fs::path(AssetDirectory()) / "manifest.json";
  bool ok = false;
  const std::string text = ReadFile(path, ok);
  if (!ok) {
    Log::Error("Content: no manifest at " + path.string());
    Catalog().entries.clear();
    Catalog().initialized = true;
    return false;
  }
  return LoadManifestText(text);
}

void Content::Initialize(std::function<void(bool)> onDone) {
  // The manifest is read right here; just the report waits a frame, so lookups work as soon as
  // this returns.
  const bool ok = InitializeNow();
  if (!onDone) return;
  Engine::Instance().StartRoutine([](std::function<void(bool)> done, bool result) -> Routine {
    co_await NextFrame();
    done(result);
  }(std::move(onDone), ok));
}

bool Content::IsInitialized() { return Catalog().initialized; }

bool Content::Exists(const std::string& keyOrLabel) {
  for (const auto& entry : Catalog().entries) {
    if (entry.key == keyOrLabel) return true;
    if (std::find(entry.labels.begin(), entry.labels.end(), keyOrLabel) != entry.labels.end()) return true;
  }
  return false;
}

// The pointer aims into the catalogue's vector and dies with the next manifest load or Reset.
const AssetEntry* Content::Locate(const std::string& key) {
  for (const auto& entry : Catalog().entries)
    if (entry.key == key) return &entry;
  return nullptr;
}

std::vector<std::string> Content::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : Catalog().entries) keys.push_back(entry.key);
  return keys;
}

std::vector<std::string> Content::KeysWithLabel(const std::string& label) {
  std::vector<std::string> keys;
  for (const auto& entry : Catalog().entries)
    if (std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end()) keys.push_back(entry.key);
  return keys;
}

LoadHandle Content::LoadAsync(const std::string& key) {
  const AssetEntry* entry = Locate(key);
  if (!entry) return Failed("Content: no asset with key '" + key + "'");
  return Start({*entry}, false, {});
}

LoadHandle Content::LoadLabelAsync(const std::string& label,
                                   std::function<void(const std::any&, const AssetEntry&)> perAsset) {
  std::vector<AssetEntry> entries;
  for (const auto& entry : Catalog().entries)
    if (std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end()) entries.push_back(entry);
  if (entries.empty()) return Failed("Content: no asset with label '" + label + "'");
  return Start(std::move(entries), true, std::move(perAsset));
}

int Content::OpenHandles() { return Catalog().open; }

void Content::RegisterLoader(const std::string& type, Loader loader) { Catalog().loaders[type] = std::move(loader); }

void Content::Reset() {
  Catalog().entries.clear();
  Catalog().loaders.clear();
  Catalog().initialized = false;
  Catalog().open = 0;
  Catalog().loaded.clear();
}

}  // namespace engine
