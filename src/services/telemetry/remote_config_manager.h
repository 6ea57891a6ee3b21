#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/event.h"
#include "engine/routine.h"
#include "shell/log_manager.h"

// Typed reads of remote configuration; every call site names its own fallback.
// Until fetching exists nothing is ever activated, so every read answers its fallback.
class RemoteConfigManager {
public:
  static bool IsInitialised();
  // The remote integer, or the fallback (0 without one) when the key has no usable value.
  static int GetInt(const std::string& key, std::optional<int> fallback = std::nullopt);
  // "true" or "false" in any letter case; anything else answers the fallback (false without one).
  static bool GetBool(const std::string& key, std::optional<bool> fallback = std::nullopt);
  // An empty remote text gives way to a non-empty fallback.
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static std::string GetJson(const std::string& key, const std::string& fallback = {});
  static bool HasKey(const std::string& key);
  // True when the default is true or the remote text array "enabled_features" names the feature;
  // a missing, empty or unreadable list gives the default (an unreadable one is logged).
  static bool GetFeatureEnabled(const std::string& feature, bool defaultValue);

  // The key's JSON read into T (through T's from_json); empty JSON or a read error gives the
  // fallback, and the error is logged.
  template <typename T>
  static T TryToGetAndConvertJSON(const std::string& key, T fallback) {
    if (!IsInitialised()) {
      LogManager::LogError("Trying to use RC before it is initialised");
      return fallback;
    }
    const std::string text = GetJson(key);
    if (text.empty() || text == "{}") return fallback;
    try {
      return nlohmann::json::parse(text).get<T>();
    } catch (const nlohmann::json::exception& error) {
      LogManager::LogError(error.what());
      return fallback;
    }
  }

  // Raised after each successful fetch and activation.
  static engine::Event<>& OnConfigFetched();
  // Raised when initialisation, a fetch or an activation fails.
  static engine::Event<>& OnConfigFailed();

  enum class Status { NotInitialised, ActivatedForThisSession, NotActivatedForThisSession };
  static Status GetStatus();
  // Applies the defaults and becomes initialised; ignored once started. No remote service is
  // reachable from here yet, so the session counts as not activated and the getters answer
  // their fallbacks.
  static void Init(const std::map<std::string, std::string>& defaults);
  // Ends once remote configuration is initialised (activated or not) or the remote-services
  // platform is not available.
  static engine::Until WaitUntilReady();
  // A fresh fetch when initialised; without a remote service the session stays not activated.
  static void FetchRemote(bool logFetch);

  // The values of the last activated fetch, as texts.
  static void SetActivatedValues(std::map<std::string, std::string> values);
  static void ResetForTests();
};

// The built-in remote defaults: there are none.
struct RemoteConfigDefaults {
  static std::map<std::string, std::string> Defaults() { return {}; }
};
