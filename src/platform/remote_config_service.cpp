#include "platform/remote_config_service.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/parse_number.h"
#include "engine/json_text.h"

namespace platform {
namespace {

std::unique_ptr<RemoteConfigService>& Installed() {
  static std::unique_ptr<RemoteConfigService> service;
  return service;
}

// Takes unsigned char because std::tolower is undefined for negative values, which a plain char
// can hold for bytes above 127.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A task that never ends: the service stopped answering.
template <typename T>
engine::Task<T> Hanging() {
  return engine::TaskCompletionSource<T>().GetTask();
}

// The error travels inside the returned task, so the call itself does not throw and the caller
// meets it on examining the task.
engine::Task<void> Failed(const std::string& what) {
  return engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error(what)));
}

}  // namespace

bool RemoteConfigValue::BooleanValue() const {
  const std::string lowered = Lower(text);
  if (lowered == "true") return true;
  if (lowered == "false") return false;
  throw std::invalid_argument("\"" + text + "\" is not a boolean");
}

std::int64_t RemoteConfigValue::LongValue() const {
  if (const auto value = engine::ParseNumber<std::int64_t>(text)) return *value;
  // Runs only after parsing failed, to tell "too big" from "not a number": 99999999999999999999 is
  // all digits and gives out_of_range, while 12x gives invalid_argument. The empty check must come
  // first, since text[0] and the skipped sign need a character.
  const bool digits = !text.empty() && std::all_of(text.begin() + (text[0] == '-' ? 1 : 0), text.end(),
                                                   [](unsigned char c) { return std::isdigit(c); });
  // A lone "-" leaves an empty range, for which all_of is true, so it is excluded here by name.
  if (digits && text != "-") throw std::out_of_range("\"" + text + "\" is beyond 64 bits");
  throw std::invalid_argument("\"" + text + "\" is not a whole number");
}

RemoteConfigService& RemoteConfigService::Current() {
  if (!Installed()) Installed() = std::make_unique<RemoteConfigStandIn>();
  return *Installed();
}

void RemoteConfigService::SetCurrent(std::unique_ptr<RemoteConfigService> service) { Installed() = std::move(service); }

void RemoteConfigService::ResetForTests() { Installed() = std::make_unique<RemoteConfigStandIn>(); }

std::optional<std::map<std::string, std::string>> ParseRemoteDocument(const std::string& text) {
  // Ordered: a value's own members keep the document's order in its text (support awards run
  // in that order).
  const nlohmann::ordered_json document = engine::JsonText::TryParseOrdered(text);
  if (!document.is_object()) return std::nullopt;
  std::map<std::string, std::string> values;
  // Strings are copied bare because dump() would put quotes around them: "on" is stored as on,
  // while 5 becomes 5 and true becomes true.
  for (const auto& [key, value] : document.items())
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return values;
}

// ---- shared values

engine::Task<void> RemoteConfigServiceBase::SetConfigSettings(const RemoteConfigSettings& settings) {
  settings_ = settings;
  return engine::Task<void>::CompletedTask();
}

engine::Task<void> RemoteConfigServiceBase::SetDefaults(std::map<std::string, std::string> defaults) {
  defaults_ = std::move(defaults);
  return engine::Task<void>::CompletedTask();
}

engine::Task<bool> RemoteConfigServiceBase::Activate() {
  if (!fetched_) return engine::Task<bool>::FromResult(false);
  // Compared before the move empties the staged map. The whole map is replaced, so a key absent
  // from the new document also counts as a change and falls back to its default.
  const bool changed = *fetched_ != active_;
  active_ = std::move(*fetched_);
  // Clearing the slot makes a second Activate without a new fetch answer false and keep the active
  // values.
  fetched_.reset();
  return engine::Task<bool>::FromResult(changed);
}

RemoteConfigValue RemoteConfigServiceBase::GetValue(const std::string& key) const {
  if (const auto found = active_.find(key); found != active_.end()) return {found->second, RemoteValueSource::Remote};
  if (const auto found = defaults_.find(key); found != defaults_.end()) return {found->second, RemoteValueSource::Default};
  return {};
}

std::vector<std::string> RemoteConfigServiceBase::Keys() const {
  std::set<std::string> keys;
  for (const auto& entry : defaults_) keys.insert(entry.first);
  for (const auto& entry : active_) keys.insert(entry.first);
  return {keys.begin(), keys.end()};
}

void RemoteConfigServiceBase::RaiseRealtimeUpdate(const RemoteConfigUpdate& update) const {
  if (realtimeListener_) realtimeListener_(update);
}

// A second fetch before Activate replaces the staged document; a failed one leaves it in place,
// still ready to activate.
void RemoteConfigServiceBase::FetchSucceeded(std::map<std::string, std::string> document) {
  for (const auto& [key, text] : runValues_) document[key] = text;
  fetched_ = std::move(document);
  lastFetchStatus_ = LastFetchStatus::Success;
}

// ---- stand-in

engine::Task<void> RemoteConfigStandIn::SetConfigSettings(const RemoteConfigSettings& settings) {
  if (settingsOutcome == Outcome::Hang) return Hanging<void>();
  if (settingsOutcome == Outcome::Fail) return Failed("settings refused");
  return RemoteConfigServiceBase::SetConfigSettings(settings);
}

// A failed fetch still completes its task normally, so callers must check GetLastFetchStatus(). A
// hanging one leaves the status at Pending.
engine::Task<void> RemoteConfigStandIn::Fetch(std::chrono::seconds cacheExpiration) {
  ++fetchCount;
  lastCacheExpiration = cacheExpiration;
  FetchStarted();
  if (fetchOutcome == Outcome::Hang) return Hanging<void>();
  if (fetchOutcome == Outcome::Fail)
    FetchFailed();
  else
    FetchSucceeded(serverDocument_);
  return engine::Task<void>::CompletedTask();
}

engine::Task<bool> RemoteConfigStandIn::Activate() {
  if (activateOutcome == Outcome::Hang) return Hanging<bool>();
  // Returns before the base class runs, so the staged document survives for a later attempt.
  if (activateOutcome == Outcome::Fail)
    return engine::Task<bool>::FromException(std::make_exception_ptr(std::runtime_error("activation refused")));
  return RemoteConfigServiceBase::Activate();
}

}  // namespace platform
