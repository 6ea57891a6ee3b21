#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/content.h"
#include "engine/log.h"
#include "engine/routine.h"

// The app's layer over packaged content: initialisation, key tests, and loads as routines.
// Main thread only, except IsInitialised, which any thread may read.
class AddressableUtilities {
public:
  // Starts initialising packaged content once; when it is done, whatever the outcome,
  // IsInitialised turns true and the sprite loaders learn the known keys. Called again after the
  // catalogue was reset, it reads it again.
  static void Initialise();
  static bool IsInitialised() { return initialised_; }
  static void ReleaseHandle(engine::LoadHandle& handle) { handle.Release(); }

  // True when the catalogue knows the key or label.
  static bool DoesAddressableAssetExist(const std::string& key) { return engine::Content::Exists(key); }

  // Loads one asset by key; callback gets the asset (none when the load failed) and its handle,
  // which it owns. failure runs instead when no catalogue knows the key.
  template <typename T>
  static engine::Routine LoadAssetReferenceAsync(std::string key,
                                                 std::function<void(std::shared_ptr<T>, engine::LoadHandle)> callback,
                                                 std::function<void()> failure = {}) {
    if (!DoesAddressableAssetExist(key)) {
      if (failure) failure();
      co_return;
    }
    engine::LoadHandle handle = engine::Content::LoadAsync(key);
    engine::Until loaded([handle] { return handle.IsDone(); });
    co_await loaded;
    if (callback) callback(handle.As<T>(), handle);
  }

  // Loads every asset of a label; perAsset gets each with its key as it arrives. The label's
  // assets stay loaded for the life of the process.
  template <typename T>
  static engine::Routine LoadAssetReferencesAsync(std::string label,
                                                  std::function<void(std::shared_ptr<T>, const std::string&)> perAsset,
                                                  std::function<void()> loaded, std::function<void()> failure = {}) {
    if (!DoesAddressableAssetExist(label)) {
      engine::Log::Error("Asset with label, '" + label + "' not found. Backing out.");
      if (failure) failure();
      co_return;
    }
    engine::LoadHandle handle =
        engine::Content::LoadLabelAsync(label, [perAsset](const std::any& asset, const engine::AssetEntry& entry) {
          if (!perAsset) return;
          if (const auto* typed = std::any_cast<std::shared_ptr<T>>(&asset)) perAsset(*typed, entry.key);
        });
    engine::Until labelDone([handle] { return handle.IsDone(); });
    co_await labelDone;
    if (handle.Status() == engine::LoadStatus::Succeeded) {
      if (loaded) loaded();
    } else if (failure) {
      failure();
    }
  }

  static void ResetForTests();

private:
  static void OnContentReady();
  static inline std::atomic<bool> initialised_{false};
  static inline bool started_ = false;
};
