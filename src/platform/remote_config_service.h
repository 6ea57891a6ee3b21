#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task.h"

namespace platform {

// Where a key's value came from: nowhere (no server value and no default), the defaults, the server.
enum class RemoteValueSource { Static, Default, Remote };

// One key's value as the service holds it.
struct RemoteConfigValue {
  std::string text;
  RemoteValueSource source = RemoteValueSource::Static;

  // "true" or "false" in any letter case; any other text (white space too) throws std::invalid_argument.
  bool BooleanValue() const;
  // A plain whole number; other text throws std::invalid_argument, one beyond 64 bits std::out_of_range.
  std::int64_t LongValue() const;
};

enum class LastFetchStatus { Success, Failure, Pending };

struct RemoteConfigSettings {
  std::chrono::milliseconds fetchTimeout{60000};
  std::chrono::milliseconds minimumFetchInterval{0};
};

// A realtime notice: the keys that changed on the server, or an error code (0: none).
struct RemoteConfigUpdate {
  std::vector<std::string> updatedKeys;
  int errorCode = 0;
};

// The remote-configuration service. Operations answer tasks that complete when they have ended (a
// failed operation faults its task); fetched values become readable only through Activate.
// Main thread only, except that tasks may complete on other threads.
class RemoteConfigService {
public:
  using RealtimeListener = std::function<void(const RemoteConfigUpdate&)>;

  virtual ~RemoteConfigService() = default;

  virtual engine::Task<void> SetConfigSettings(const RemoteConfigSettings& settings) = 0;
  virtual engine::Task<void> SetDefaults(std::map<std::string, std::string> defaults) = 0;
  // Brings the server's document in; answers from its cache while the last good fetch is younger
  // than cacheExpiration. The outcome is LastFetchStatus once the task has ended.
  virtual engine::Task<void> Fetch(std::chrono::seconds cacheExpiration) = 0;
  // Makes the last fetched document readable; true when any value changed.
  virtual engine::Task<bool> Activate() = 0;
  virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
  // Every key with a default or an activated value, sorted.
  virtual std::vector<std::string> Keys() const = 0;
  virtual LastFetchStatus GetLastFetchStatus() const = 0;
  virtual void SetRealtimeListener(RealtimeListener listener) = 0;

  static RemoteConfigService& Current();
  static void SetCurrent(std::unique_ptr<RemoteConfigService> service);
  // Back to an empty stand-in.
  static void ResetForTests();
};

// A JSON object of key to value as the service's texts: strings as they stand, other values in
// their JSON form with their members in the document's order. None when the text is not a JSON
// object (nested too deep included).
std::optional<std::map<std::string, std::string>> ParseRemoteDocument(const std::string& text);

// Defaults, fetched and activated values and the realtime slot, shared by the desktop service
// and the stand-in, which differ only in where a fetch finds its document.
class RemoteConfigServiceBase : public RemoteConfigService {
public:
  engine::Task<void> SetConfigSettings(const RemoteConfigSettings& settings) override;
  engine::Task<void> SetDefaults(std::map<std::string, std::string> defaults) override;
  engine::Task<bool> Activate() override;
  RemoteConfigValue GetValue(const std::string& key) const override;
  std::vector<std::string> Keys() const override;
  LastFetchStatus GetLastFetchStatus() const override { return lastFetchStatus_; }
  void SetRealtimeListener(RealtimeListener listener) override { realtimeListener_ = std::move(listener); }

  // Sets a key in this run's document, over whatever the server sends; read from the next fetch on.
  void SetRunValue(const std::string& key, const std::string& text) { runValues_[key] = text; }
  const RemoteConfigSettings& Settings() const { return settings_; }
  // Hands a realtime notice to the listener, as the service's channel would.
  void RaiseRealtimeUpdate(const RemoteConfigUpdate& update) const;

protected:
  // A fetch that found a document (the run's values laid over it), or found none.
  void FetchSucceeded(std::map<std::string, std::string> document);
  void FetchFailed() { lastFetchStatus_ = LastFetchStatus::Failure; }
  void FetchStarted() { lastFetchStatus_ = LastFetchStatus::Pending; }

private:
  RemoteConfigSettings settings_;
  std::map<std::string, std::string> defaults_;
  std::optional<std::map<std::string, std::string>> fetched_;
  std::map<std::string, std::string> active_;
  std::map<std::string, std::string> runValues_;
  LastFetchStatus lastFetchStatus_ = LastFetchStatus::Pending;
  RealtimeListener realtimeListener_;
};

// The service's stand-in: the server's document lives in memory, and each operation can be made
// to fail or to never end.
class RemoteConfigStandIn : public RemoteConfigServiceBase {
public:
  enum class Outcome { Succeed, Fail, Hang };

  explicit RemoteConfigStandIn(std::map<std::string, std::string> serverDocument = {})
      : serverDocument_(std::move(serverDocument)) {}

  engine::Task<void> SetConfigSettings(const RemoteConfigSettings& settings) override;
  engine::Task<void> Fetch(std::chrono::seconds cacheExpiration) override;
  engine::Task<bool> Activate() override;

  void SetServerDocument(std::map<std::string, std::string> document) { serverDocument_ = std::move(document); }

  Outcome settingsOutcome = Outcome::Succeed;
  Outcome fetchOutcome = Outcome::Succeed;
  Outcome activateOutcome = Outcome::Succeed;
  int fetchCount = 0;
  std::chrono::seconds lastCacheExpiration{0};

private:
  std::map<std::string, std::string> serverDocument_;
};

}  // namespace platform
