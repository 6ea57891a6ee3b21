/*
 * Drives remote configuration from start-up to typed reads. Init starts a routine that applies
 * settings and defaults and then calls FetchRemote, whose routine fetches, activates and raises
 * OnConfigFetched; failures go through OnFetchRemoteConfigFailed, which raises OnConfigFailed. The
 * shared RemoteState holds the status that gates both fetching and reading. The value getters
 * return their fallback until a fetch has been activated or has failed, and also while the network
 * is unreachable.
 */
#include "services/telemetry/remote_config_manager.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <stdexcept>

#include "engine/engine.h"
#include "platform/device_info.h"
#include "platform/remote_config_service.h"
#include "services/telemetry/firebase_controller.h"
#include "shell/async_helper.h"
#include "shell/engine_config.h"
#include "shell/loading.h"
#include "engine/json_text.h"

namespace {

using platform::RemoteConfigService;
using platform::RemoteValueSource;
using Status = RemoteConfigStatus;

// Used twice: as a value in the settings given to the service, and as the limit on each wait in
// the routines here.
constexpr std::chrono::milliseconds kOperationLimit{4000};
constexpr std::chrono::hours kCacheExpiration{12};
const char* const kFeatureListKey = "enabled_features";

struct RemoteState {
  // Atomic, so a read from another thread gets a whole value; the other fields have no such
  // protection.
  std::atomic<Status> status{Status::Idle};
  // Init applied its settings in this run, so a later resume may fetch again.
  bool settingsApplied = false;
  // Bumped by ResetForTests, so a routine of an earlier test changes nothing.
  int generation = 0;
  // When set, replaces the real time limit, so a test can decide how a wait ends.
  RemoteConfigManager::TimeoutWait timeoutWait;
  RemoteConfigManager::RealtimeListener realtime;
};

// The state is a function-local static, built on first use, so it does not depend on the
// initialisation order of other statics.
RemoteState& State() {
  static RemoteState state;
  return state;
}

RemoteConfigService& Service() { return RemoteConfigService::Current(); }

// The getters need both: a finished attempt and a reachable network. Values activated earlier are
// therefore not served while the device is offline.
bool Ready() { return RemoteConfigManager::IsInitialised() && platform::DeviceInfo::IsNetworkReachable(); }

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower has undefined behaviour for negative values,
  // which a plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// " true\n" has its first kept character at 1 and its last at 4, so 4 characters are taken. Text
// of white space alone gives an empty string.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Rethrowing is the way to reach the exception behind the pointer. A null pointer, or an exception
// not derived from std::exception, gives "unknown error".
std::string Message(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return caught.what();
  } catch (...) {
  }
  return "unknown error";
}

// A task that ends, never faulting, when the given one has ended.
template <typename T>
engine::Task<void> Ended(const engine::Task<T>& task) {
  // The result is set whether the given task succeeded or faulted, so a wait on the returned task
  // tells only that the work is over. The outcome has to be read elsewhere, as from
  // GetLastFetchStatus after a fetch.
  engine::TaskCompletionSource<void> source;
  task.OnCompletedAnyThread([source]() mutable { source.SetResult(); });
  return source.GetTask();
}

// Waits for the first, then the second, so the order in which they end does not matter. The
// callbacks hold their own copies of source and second, which outlive this call.
engine::Task<void> BothEnded(const engine::Task<void>& first, const engine::Task<void>& second) {
  engine::TaskCompletionSource<void> source;
  first.OnCompletedAnyThread([source, second]() mutable {
    second.OnCompletedAnyThread([source]() mutable { source.SetResult(); });
  });
  return source.GetTask();
}

engine::Task<void> WithinLimit(const engine::Task<void>& task) {
  if (State().timeoutWait) return State().timeoutWait(task, kOperationLimit);
  return AsyncHelper::TimeoutAfterAsync(task, kOperationLimit);
}

// A task still running counts as not succeeded, which matters after a wait that ended on its time
// limit.
bool Succeeded(const engine::Task<void>& task) { return task.IsCompleted() && !task.IsFaulted(); }

engine::Until Finished(const engine::Task<void>& task) {
  return engine::Until([task] { return task.IsCompleted(); });
}

// Logs the step, raises OnConfigFailed and warns. An activation earlier in the run stays, so its
// values and the next resume's fetch are not lost to one failed attempt.
void OnFetchRemoteConfigFailed(const std::string& stepName) {
  EngineConfig::LogStartupStep(stepName);
  // Set before the event is raised, so a listener to OnConfigFailed already sees IsInitialised as
  // true and WaitUntilReady can end.
  if (State().status != Status::ActivatedForThisSession) State().status = Status::NotActivatedForThisSession;
  RemoteConfigManager::OnConfigFailed().Raise();
  LogManager::LogWarning("Remote Config Failed");
}

// Passes the changed keys to the listener and neither fetches nor activates anything itself.
// Updates that arrive before the app is initialised are dropped, not queued.
void OnRemoteConfigUpdatedRealtime(const platform::RemoteConfigUpdate& update) {
  if (!Loading::IsAppInitialised()) return;
  if (update.errorCode != 0) {
    LogManager::LogError("Remote config realtime update error: " + std::to_string(update.errorCode));
    return;
  }
  // No listener may be assigned, and calling an empty std::function would throw.
  if (!update.updatedKeys.empty() && State().realtime) State().realtime(update.updatedKeys);
}

// Refuses while idle or initialising. After a failure a new fetch is allowed only if Init had
// applied its settings; if Init itself failed, Init has to run again first.
bool MayFetch() {
  const Status status = State().status;
  if (status == Status::Initialised || status == Status::ActivatedForThisSession) return true;
  return status == Status::NotActivatedForThisSession && State().settingsApplied;
}

std::string JoinedKeys() {
  std::string joined;
  // Keys a and b give "a,b"; no keys give an empty string.
  for (const std::string& key : Service().Keys()) joined += (joined.empty() ? "" : ",") + key;
  return joined;
}

// One fetch and activation. Each failure logs its own step name, so the start-up log shows where
// it stopped. The generation is the one current when the routine was started.
engine::Routine FetchRoutine(bool logFetch, int generation) {
  // Checked on resuming from a wait and in the handler, so a routine left over from before a reset
  // does not write to the new state or raise its events.
  const auto stale = [generation] { return generation != State().generation; };
  try {
    if (!platform::DeviceInfo::IsNetworkReachable()) {
      LogManager::LogError("Unable to fetch remote-config, the device has no internet connection.");
      OnFetchRemoteConfigFailed("remote_config_activate_fail_0");
      co_return;
    }
    // Ended hides a fault of the fetch itself, so a fault on this wait comes from the limit; the
    // fetch's own outcome is read from the service below.
    const engine::Task<void> fetchWait = WithinLimit(Ended(Service().Fetch(kCacheExpiration)));
    co_await Finished(fetchWait);
    if (stale()) co_return;
    if (fetchWait.IsFaulted()) {
      LogManager::LogError("Remote config fetch failed: " + Message(fetchWait.Exception()));
      OnFetchRemoteConfigFailed("remote_config_fetch_failed_1");
      co_return;
    }
    // Having ended in time is not enough: a fetch that ended badly must not go on to activation.
    if (Service().GetLastFetchStatus() != platform::LastFetchStatus::Success) {
      // The service has logged its own reason (an unreadable file, no reply) before this.
      LogManager::LogError(std::string("Remote Config Fetch failed: the service reported the fetch ") +
                           (Service().GetLastFetchStatus() == platform::LastFetchStatus::Pending ? "still pending"
                                                                                                 : "failed"));
      OnFetchRemoteConfigFailed("remote_config_fetch_failed_2");
      co_return;
    }
    const engine::Task<void> activateWait = WithinLimit(Ended(Service().Activate()));
    co_await Finished(activateWait);
    if (stale()) co_return;
    if (activateWait.IsFaulted()) {
      LogManager::LogError("Remote config fetch failed: " + Message(activateWait.Exception()));
      OnFetchRemoteConfigFailed("remote_config_fetch_failed_3");
      co_return;
    }
    LogManager::Log("Remote config keys: " + JoinedKeys());
    if (logFetch) EngineConfig::LogStartupStep("remote_config_fetched");
    // Must precede the event: until the status changes, a first-time listener that reads values
    // would get only fallbacks.
    State().status = Status::ActivatedForThisSession;
    // Listeners run on the main thread, and what they throw ends up in this task. It is logged
    // below and leaves the configuration activated.
    const engine::Task<void> raised = AsyncHelper::CallOnMainThread([] { RemoteConfigManager::OnConfigFetched().Raise(); });
    co_await Finished(raised);
    if (raised.IsFaulted()) LogManager::LogError("OnConfigFetched listener failed: " + Message(raised.Exception()));
  } catch (const std::exception& error) {
    // A fetch that ends without its failure routine would leave start-up waiting for ever.
    LogManager::LogError(std::string("Remote config fetch failed: ") + error.what());
    // After a reset the failure belongs to an earlier run, so the new state and listeners are left
    // alone.
    if (!stale()) OnFetchRemoteConfigFailed("remote_config_fetch_failed_1");
  }
}

// Takes the defaults by value, so they live in the coroutine's frame across its waits and do not
// depend on the caller's map.
engine::Routine InitRoutine(std::optional<std::map<std::string, std::string>> defaultOptions, int generation) {
  const auto stale = [generation] { return generation != State().generation; };
  try {
    const engine::Task<void> settings = Service().SetConfigSettings({kOperationLimit, std::chrono::milliseconds{0}});
    // Without options an already completed task stands in, so the wait and the success check need
    // no special case.
    const engine::Task<void> defaults =
        defaultOptions ? Service().SetDefaults(std::move(*defaultOptions)) : engine::Task<void>::CompletedTask();
    const engine::Task<void> wait = WithinLimit(BothEnded(settings, defaults));
    co_await Finished(wait);
    if (stale()) co_return;
    if (wait.IsFaulted()) {
      LogManager::LogError("Remote config fetch failed: " + Message(wait.Exception()));
      OnFetchRemoteConfigFailed("remote_config_fetch_failed_5");
    }
    // Looks at the two tasks themselves, because BothEnded does not pass on their faults. A task
    // still pending after the limit also stops here, with settingsApplied left false.
    if (!Succeeded(settings) || !Succeeded(defaults)) {
      State().status = Status::NotActivatedForThisSession;
      co_return;
    }
    // Registered only once settings and defaults have succeeded, so a failed Init leaves no
    // listener behind.
    Service().SetRealtimeListener(OnRemoteConfigUpdatedRealtime);
    LogManager::Log("Initialize real-time remote-config.");
    State().settingsApplied = true;
    // Must come before FetchRemote, which MayFetch would refuse while the status is still
    // Initialising.
    State().status = Status::Initialised;
    RemoteConfigManager::FetchRemote(true);
  } catch (const std::exception& error) {
    // Left initialising, start-up would wait for ever and a second Init would be ignored.
    LogManager::LogException(error, "remote config Init");
    if (!stale()) OnFetchRemoteConfigFailed("remote_config_fetch_failed_5");
  }
}

}  // namespace

RemoteConfigStatus RemoteConfigManager::GetStatus() { return State().status; }

// True once an attempt has ended, either way. The status named Initialised gives false, since
// settings are applied then but no fetch has finished.
bool RemoteConfigManager::IsInitialised() {
  const Status status = State().status;
  return status == Status::ActivatedForThisSession || status == Status::NotActivatedForThisSession;
}

// Upper case is accepted: "TRUE" is lowered before the check. "1" or "yes" is no boolean here and
// gives the fallback, or false without one.
bool RemoteConfigManager::GetBool(const std::string& key, std::optional<bool> fallback) {
  const bool neutral = fallback.value_or(false);
  if (!Ready()) return neutral;
  const platform::RemoteConfigValue value = Service().GetValue(key);
  // A static source means the service has no value for the key, so the fallback decides.
  if (value.source == RemoteValueSource::Static) return neutral;
  const std::string lowered = Lower(value.text);
  const std::string trimmed = Trimmed(lowered);
  // Only the two words are a boolean; the words padded with white space are a misread value.
  if (trimmed != "true" && trimmed != "false") return neutral;
  try {
    const bool result = value.BooleanValue();
    LogManager::Log("GetBool: " + key + ": " + (result ? "True" : "False"));
    return result;
  } catch (const std::invalid_argument& error) {
    LogManager::LogError("GetBool format exception. Key: " + key + " (" + error.what() + ")");
    LogManager::Log("GetBool format exception. Key: " + key);
    // When the text passes the check above but BooleanValue rejects it, the answer is false even
    // with a fallback of true.
    return false;
  }
}

// A fallback is optional and counts as 0 when absent. Both unreadable and out-of-range values are
// logged and give that neutral value.
int RemoteConfigManager::GetInt(const std::string& key, std::optional<int> fallback) {
  const int neutral = fallback.value_or(0);
  if (!Ready()) return neutral;
  const platform::RemoteConfigValue value = Service().GetValue(key);
  if (value.source == RemoteValueSource::Static && (fallback || value.text.empty())) return neutral;
  try {
    const std::int64_t wide = value.LongValue();
    // The service reads 64 bits, so the range is checked before narrowing: 3000000000 exceeds
    // 2147483647 and is reported as an overflow instead of wrapping.
    if (wide < INT32_MIN || wide > INT32_MAX) throw std::overflow_error(std::to_string(wide) + " is beyond 32 bits");
    const int result = static_cast<int>(wide);
    LogManager::Log("GetInt: " + key + ": " + std::to_string(result));
    return result;
  } catch (const std::invalid_argument& error) {
    // This handler must stand before the std::exception one, which would otherwise catch format
    // errors too and log them as overflows.
    LogManager::LogError("GetInt format exception. Key: " + key + " (" + error.what() + ")");
    LogManager::Log("GetInt format exception. Key: " + key);
  } catch (const std::exception& error) {
    LogManager::LogError("GetInt overflowed. Key: " + key + " (" + error.what() + ")");
    LogManager::Log("GetInt overflowed. Key: " + key);
  }
  return neutral;
}

std::string RemoteConfigManager::GetString(const std::string& key, const std::string& fallback) {
  if (!Ready()) return fallback;
  const platform::RemoteConfigValue value = Service().GetValue(key);
  // The fallback replaces only a key without a value. A remote value that is empty on purpose is
  // returned empty.
  if (value.source == RemoteValueSource::Static && !fallback.empty()) return fallback;
  LogManager::Log("GetString: " + key + ": " + value.text);
  return value.text;
}

// Unlike GetString, an empty value gives way to a non-empty fallback whatever its source. If the
// key has a source but both texts are empty, "{}" is returned so the caller has something to
// parse; a key without a value gives its own text as it is.
std::string RemoteConfigManager::GetJson(const std::string& key, const std::string& fallback) {
  if (!IsInitialised()) {
    LogManager::LogError("Trying to use RC before it is initialised");
    return fallback;
  }
  if (!platform::DeviceInfo::IsNetworkReachable()) return fallback;
  const platform::RemoteConfigValue value = Service().GetValue(key);
  if (value.text.empty() && !fallback.empty()) return fallback;
  if (value.source == RemoteValueSource::Static) return value.text;
  return value.text.empty() ? "{}" : value.text;
}

// Asks the service directly, without the status and network checks of the getters, so it can be
// true while they still return fallbacks.
bool RemoteConfigManager::HasKey(const std::string& key) {
  return Service().GetValue(key).source != RemoteValueSource::Static;
}

// The list can only switch features on. With ["a","b"] and a default of false, "b" is enabled and
// "c" is not; with a default of true the answer is true whatever the list holds.
bool RemoteConfigManager::GetFeatureEnabled(const std::string& feature, bool defaultValue) {
  if (!HasKey(kFeatureListKey)) return defaultValue;
  const std::string text = GetJson(kFeatureListKey, "");
  // An empty text also covers a GetJson call made too early or offline, since the fallback passed
  // is empty.
  if (text.empty() || text == "{}") return defaultValue;
  std::vector<std::string> features;
  try {
    // Both bad JSON and JSON of another shape, such as an object or an array of numbers, throw
    // here and lead to the default.
    features = engine::JsonText::Parse(text).get<std::vector<std::string>>();
  } catch (const nlohmann::json::exception& error) {
    LogManager::LogError(std::string(kFeatureListKey) + " is not a JSON array of texts: " + error.what());
    return defaultValue;
  }
  return defaultValue || std::find(features.begin(), features.end(), feature) != features.end();
}

engine::Event<>& RemoteConfigManager::OnConfigFetched() {
  static engine::Event<> event;
  return event;
}

engine::Event<>& RemoteConfigManager::OnConfigFailed() {
  static engine::Event<> event;
  return event;
}

// Returns the slot itself: there is one listener, and assigning another replaces it.
RemoteConfigManager::RealtimeListener& RemoteConfigManager::OnConfigFetchedRealtime() { return State().realtime; }

// A call during initialisation is ignored; one made after it has ended starts over.
void RemoteConfigManager::Init(std::optional<std::map<std::string, std::string>> defaultOptions) {
  if (State().status == Status::Initialising) return;
  // Set before the routine starts, so a second Init made before it finishes is turned away.
  State().status = Status::Initialising;
  engine::Engine::Instance().StartRoutine(InitRoutine(std::move(defaultOptions), State().generation),
                                          "remote_config_init");
}

// Does nothing, and raises no event, when MayFetch refuses. logFetch controls only the start-up
// step logged on success.
void RemoteConfigManager::FetchRemote(bool logFetch) {
  if (!MayFetch()) return;
  engine::Engine::Instance().StartRoutine(FetchRoutine(logFetch, State().generation), "remote_config_fetch");
}

// Also ends when Firebase is not available, so callers are not held for ever. The end of the wait
// therefore does not promise values; the getters may still give fallbacks.
engine::Until RemoteConfigManager::WaitUntilReady() {
  return engine::Until([] {
    return IsInitialised() || FirebaseController::GetStatus() == FirebaseController::Status::NotAvailable;
  });
}

void RemoteConfigManager::SetActivatedValues(std::map<std::string, std::string> values) {
  // Activated values stand for a device online, whatever network the test machine has.
  platform::DeviceInfo::SetNetworkReachableForTests(true);
  auto service = std::make_unique<platform::RemoteConfigStandIn>(values);
  service->Fetch(kCacheExpiration);
  service->Activate();
  RemoteConfigService::SetCurrent(std::move(service));
  State().settingsApplied = true;
  // As in a real fetch, the status changes before the event, so listeners can read the new values
  // at once.
  State().status = Status::ActivatedForThisSession;
  OnConfigFetched().Raise();
}

void RemoteConfigManager::SetTimeoutWaitForTests(TimeoutWait wait) { State().timeoutWait = std::move(wait); }

void RemoteConfigManager::ResetForTests() {
  RemoteState& state = State();
  state.status = Status::Idle;
  state.settingsApplied = false;
  // Bumped rather than zeroed, so a routine still waiting from an earlier test finds a different
  // number on resuming and ends there.
  ++state.generation;
  state.timeoutWait = {};
  state.realtime = {};
  RemoteConfigService::ResetForTests();
  OnConfigFetched().Clear();
  OnConfigFailed().Clear();
}
