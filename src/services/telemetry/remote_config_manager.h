#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/event.h"
#include "engine/routine.h"
#include "engine/task.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

enum class RemoteConfigStatus : std::int32_t {
  Idle = 0,
  Initialising = 1,
  Initialised = 2,
  ActivatedForThisSession = 3,
  NotActivatedForThisSession = 4,
};

// Typed reads of remote configuration; every call site names its own fallback, and the app gives
// the service no defaults, so a key the server does not send reads as the caller's fallback.
// Before initialisation has ended, and whenever the device is offline, every read answers its
// fallback. Main thread.
class RemoteConfigManager {
public:
  using Status = RemoteConfigStatus;
  // Names of the keys a realtime notice says changed.
  using RealtimeListener = std::function<void(const std::vector<std::string>&)>;
  // Ends (normally, or failing on time-out) once the task has ended or the limit has passed.
  using TimeoutWait = std::function<engine::Task<void>(const engine::Task<void>&, std::chrono::milliseconds)>;

  static Status GetStatus();
  // Activated or not activated for this session; Initialised alone does not count.
  static bool IsInitialised();

  // "true" or "false" in any letter case; the words with white space around them are a format
  // error (false); any other text answers the fallback (false without one).
  static bool GetBool(const std::string& key, std::optional<bool> fallback = std::nullopt);
  // The remote integer, or the fallback (0 without one) on a format error or beyond 32 bits.
  static int GetInt(const std::string& key, std::optional<int> fallback = std::nullopt);
  // An empty remote text gives way to a non-empty fallback.
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  // As GetString; a present value without text reads "{}".
  static std::string GetJson(const std::string& key, const std::string& fallback = {});
  // Whether the service holds a default or a server value for the key, whatever the status.
  static bool HasKey(const std::string& key);
  // The default, or true when the remote text array "enabled_features" names the feature exactly;
  // the list switches features on, never off. An unreadable list is logged.
  static bool GetFeatureEnabled(const std::string& feature, bool defaultValue);

  // The key's JSON read into T (through T's from_json); empty JSON or a read error gives the
  // fallback, and the error is logged.
  template <typename T>
  static T TryToGetAndConvertJSON(const std::string& key, T fallback) {
    return ReadJson(GetJson(key, ""), std::move(fallback));
  }
  // As above, but jsonFallback is read when the service has no value, before initialisation and
  // offline; fallback answers only when that text is empty, "{}" or unreadable.
  template <typename T>
  static T TryToGetAndConvertJSONWithFallback(const std::string& key, const std::string& jsonFallback, T fallback) {
    return ReadJson(GetJson(key, jsonFallback), std::move(fallback));
  }

  // Raised on the main thread after each successful fetch and activation.
  static engine::Event<>& OnConfigFetched();
  // Raised once for each failed initialisation, fetch or activation.
  static engine::Event<>& OnConfigFailed();
  // The one listener slot for realtime notices; they activate nothing.
  static RealtimeListener& OnConfigFetchedRealtime();

  // Applies the settings (and the defaults, when given), then fetches and activates; returns at
  // once. Ignored while an earlier call is still initialising.
  static void Init(std::optional<std::map<std::string, std::string>> defaultOptions);
  // A fresh fetch and activation; returns at once. Does nothing before initialisation has applied
  // its settings.
  static void FetchRemote(bool logFetch);
  // Ends once remote configuration is initialised (activated or not) or the remote-services
  // platform is not available.
  static engine::Until WaitUntilReady();

  // The values of the last activated fetch, as texts, on a device that counts as online (tests).
  static void SetActivatedValues(std::map<std::string, std::string> values);
  // Replaces the time-out wait of the service's operations (tests).
  static void SetTimeoutWaitForTests(TimeoutWait wait);
  static void ResetForTests();

private:
  template <typename T>
  static T ReadJson(const std::string& text, T fallback) {
    if (text.empty() || text == "{}") return fallback;
    try {
      return engine::JsonText::Parse(text).get<T>();
    } catch (const nlohmann::json::exception& error) {
      LogManager::LogError(error.what());
    } catch (const std::exception& error) {
      LogManager::LogError(std::string("Generic try catch reached, investigate this problem and specify the exception: ") +
                           error.what());
    }
    return fallback;
  }
};

// The built-in remote defaults: there are none.
struct RemoteConfigDefaults {
  static std::map<std::string, std::string> Defaults() { return {}; }
};
