#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/task.h"
#include "shell/addressable_utilities.h"
#include "shell/async_helper.h"
#include "shell/coroutiner.h"
#include "shell/log_manager.h"

// A cached loader of one packaged asset. Every Load before the asset arrives shares one load;
// callbacks come on the main thread, with the asset or with none. Release ends the load's claim.
// A handler loads once; make a new one for a new load. Main thread only.
template <typename T>
class AddressableAssetHandler {
public:
  using Callback = std::function<void(std::shared_ptr<T>)>;

  virtual ~AddressableAssetHandler() { core_->owner = nullptr; }

  bool IsLoaded() const { return core_->cached != nullptr; }
  std::shared_ptr<T> CachedResult() const { return core_->cached; }
  void SetCachedResult(std::shared_ptr<T> asset) { core_->cached = std::move(asset); }
  // Runs each time a load routine delivers its result.
  void SetOnAssetLoaded(Callback callback) { core_->onAssetLoaded = std::move(callback); }

  // Calls back at once, inside Load, when the asset is cached; else after the shared load, on the
  // main thread in a later frame. The task ends after the callback.
  engine::Task<void> Load(Callback callback) {
    if (IsLoaded()) {
      if (callback) callback(core_->cached);
      return engine::Task<void>::CompletedTask();
    }
    if (!core_->internalLoadTask.Valid()) {
      engine::TaskCompletionSource<std::shared_ptr<T>> source;
      core_->internalLoadTask = source.GetTask();
      engine::Engine::Instance().StartRoutine(InternalLoad(core_, source));
    }
    engine::TaskCompletionSource<void> delivered;
    // The continuation lives in the shared load's task, so it holds the core weakly, never the task.
    std::weak_ptr<Core> weak = core_;
    core_->internalLoadTask.OnCompletedAnyThread([weak, callback, delivered]() mutable {
      AsyncHelper::CallOnMainThread([weak, callback] {
        const auto core = weak.lock();
        if (callback) callback(core ? core->cached : nullptr);
      }).OnCompletedAnyThread([delivered]() mutable { delivered.SetResult(); });
    });
    return delivered.GetTask();
  }

  void Release() {
    if (!core_->handle.Valid()) return;
    AddressableUtilities::ReleaseHandle(core_->handle);
    core_->cached = nullptr;
  }

  // The load routine's result sink.
  void AssetLoadedInternally(std::shared_ptr<T> asset, engine::LoadHandle handle) {
    Deliver(*core_, std::move(asset), std::move(handle));
  }

protected:
  using Sink = std::function<void(std::shared_ptr<T>, engine::LoadHandle)>;
  // Starts the routine that loads the asset and hands it to sink.
  virtual std::shared_ptr<Coroutiner::Response> GetLoadCoroutine(Sink sink) = 0;

private:
  struct Core {
    AddressableAssetHandler* owner = nullptr;
    std::shared_ptr<T> cached;
    engine::LoadHandle handle;
    Callback onAssetLoaded;
    engine::Task<std::shared_ptr<T>> internalLoadTask;
  };

  static void Deliver(Core& core, std::shared_ptr<T> asset, engine::LoadHandle handle) {
    core.cached = asset;
    core.handle = std::move(handle);
    if (core.onAssetLoaded) core.onAssetLoaded(asset);
  }

  static engine::Routine InternalLoad(std::shared_ptr<Core> core, engine::TaskCompletionSource<std::shared_ptr<T>> done) {
    engine::Until ready([] { return AddressableUtilities::IsInitialised(); });
    co_await ready;
    if (!core->owner) {
      done.SetResult(nullptr);
      co_return;
    }
    std::weak_ptr<Core> weak = core;
    const auto response = core->owner->GetLoadCoroutine([weak](std::shared_ptr<T> asset, engine::LoadHandle handle) {
      if (const auto live = weak.lock()) Deliver(*live, std::move(asset), std::move(handle));
      else handle.Release();
    });
    engine::Until complete([response] { return !response || response->isComplete.load(); });
    co_await complete;
    done.SetResult(core->cached);
  }

  std::shared_ptr<Core> core_ = std::make_shared<Core>(Core{this, nullptr, {}, {}, {}});
};

// Loads the asset at a packaged-content key.
template <typename T>
class AssetPathAddressableAssetHandler : public AddressableAssetHandler<T> {
public:
  explicit AssetPathAddressableAssetHandler(std::string path) : assetPath(std::move(path)) {}
  const std::string assetPath;

protected:
  std::shared_ptr<Coroutiner::Response> GetLoadCoroutine(typename AddressableAssetHandler<T>::Sink sink) override {
    return Coroutiner::StartCoroutine(AddressableUtilities::LoadAssetReferenceAsync<T>(assetPath, std::move(sink)));
  }
};

// Every asset of a label, by name, loaded once at construction and kept for the process. An
// asset's name is its key without the folder part ("Halloween/CardBack" is "CardBack").
template <typename T>
class MultiAddressableAssetHandler {
public:
  MultiAddressableAssetHandler(std::string label, std::function<void(bool)> callback = {})
      : state_(std::make_shared<State>()) {
    LogManager::Log("MultiAddressableAssetHandler Loading");
    std::weak_ptr<State> weak = state_;
    Coroutiner::StartCoroutine(AddressableUtilities::LoadAssetReferencesAsync<T>(
        label,
        [weak](std::shared_ptr<T> asset, const std::string& name) {
          if (const auto state = weak.lock()) AssignAddressablesToCache(*state, std::move(asset), name);
        },
        [weak, label, callback] {
          LogManager::Log("MultiAddressableAssetHandler loaded for label: " + label);
          if (const auto state = weak.lock()) state->loaded = true;
          if (callback) callback(true);
        },
        [weak, label, callback] {
          LogManager::Log("MultiAddressableAssetHandler failed for label: " + label);
          if (const auto state = weak.lock()) state->loaded = true;
          if (callback) callback(false);
        }));
  }

  // True once the label's load has ended, whatever its outcome.
  bool IsLoaded() const { return state_->loaded; }
  bool Any() const { return !state_->cache.empty(); }
  const std::map<std::string, std::shared_ptr<T>>& CachedResults() const { return state_->cache; }

  std::shared_ptr<T> Load(const std::string& name) const {
    const auto found = state_->cache.find(name);
    if (found == state_->cache.end()) {
      engine::Log::Error("Addressable with key " + name + " not found");
      return nullptr;
    }
    if (!found->second) engine::Log::Error("Addressables not preloaded");
    return found->second;
  }

private:
  struct State {
    bool loaded = false;
    std::map<std::string, std::shared_ptr<T>> cache;
  };
  static void AssignAddressablesToCache(State& state, std::shared_ptr<T> asset, const std::string& key) {
    const std::string name = key.substr(key.find_last_of('/') + 1);
    LogManager::Log("Assigning Addressable to cache: " + name);
    if (!state.cache.emplace(name, std::move(asset)).second) engine::Log::Error("Duplicate Asset Names");
  }
  std::shared_ptr<State> state_;
};
