#include "services/telemetry/remote_config_manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "services/telemetry/firebase_controller.h"

namespace {

struct RemoteState {
  bool initialised = false;
  bool initStarted = false;
  RemoteConfigManager::Status status = RemoteConfigManager::Status::NotInitialised;
  std::map<std::string, std::string> values;
};

RemoteState& State() {
  static RemoteState state;
  return state;
}

// The activated text of the key; none before initialisation or without a value.
const std::string* Value(const std::string& key) {
  if (!State().initialised) return nullptr;
  const auto found = State().values.find(key);
  return found == State().values.end() ? nullptr : &found->second;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

bool RemoteConfigManager::IsInitialised() { return State().initialised; }

int RemoteConfigManager::GetInt(const std::string& key, std::optional<int> fallback) {
  const int neutral = fallback.value_or(0);
  const std::string* text = Value(key);
  if (!text) return neutral;
  std::int64_t parsed = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
  if (error != std::errc{} || end != text->data() + text->size() || parsed < INT32_MIN ||
      parsed > INT32_MAX) {
    LogManager::LogError("GetInt format exception. Key: " + key);
    return neutral;
  }
  return static_cast<int>(parsed);
}

bool RemoteConfigManager::GetBool(const std::string& key, std::optional<bool> fallback) {
  const bool neutral = fallback.value_or(false);
  const std::string* text = Value(key);
  if (!text) return neutral;
  const std::string lowered = Lower(*text);
  if (lowered == "true") return true;
  if (lowered == "false") return false;
  // The words with white space around them are a format error, which reads as false.
  const auto first = lowered.find_first_not_of(" \t\r\n");
  const auto last = lowered.find_last_not_of(" \t\r\n");
  if (first != std::string::npos) {
    const std::string trimmed = lowered.substr(first, last - first + 1);
    if (trimmed == "true" || trimmed == "false") {
      LogManager::LogError("GetBool format exception. Key: " + key);
      return false;
    }
  }
  return neutral;
}

std::string RemoteConfigManager::GetString(const std::string& key, const std::string& fallback) {
  const std::string* text = Value(key);
  if (!text || (text->empty() && !fallback.empty())) return fallback;
  return *text;
}

std::string RemoteConfigManager::GetJson(const std::string& key, const std::string& fallback) {
  const std::string* text = Value(key);
  if (!text || (text->empty() && !fallback.empty())) return fallback;
  return text->empty() ? "{}" : *text;
}

bool RemoteConfigManager::HasKey(const std::string& key) { return Value(key) != nullptr; }

engine::Event<>& RemoteConfigManager::OnConfigFetched() {
  static engine::Event<> event;
  return event;
}

engine::Event<>& RemoteConfigManager::OnConfigFailed() {
  static engine::Event<> event;
  return event;
}

bool RemoteConfigManager::GetFeatureEnabled(const std::string& feature, bool defaultValue) {
  if (defaultValue) return true;
  const std::string* text = Value("enabled_features");
  if (!text || text->empty()) return defaultValue;
  const nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
  if (!list.is_array()) {
    LogManager::LogError("enabled_features is not a JSON array of texts");
    return defaultValue;
  }
  for (const auto& entry : list)
    if (entry.is_string() && entry.get<std::string>() == feature) return true;
  return defaultValue;
}

RemoteConfigManager::Status RemoteConfigManager::GetStatus() { return State().status; }

void RemoteConfigManager::Init(const std::map<std::string, std::string>& defaults) {
  RemoteState& state = State();
  if (state.initStarted) return;
  state.initStarted = true;
  for (const auto& [key, value] : defaults) state.values.emplace(key, value);
  state.initialised = true;
  FetchRemote(true);
}

engine::Until RemoteConfigManager::WaitUntilReady() {
  return engine::Until([] {
    return State().status != Status::NotInitialised ||
           FirebaseController::GetStatus() == FirebaseController::Status::NotAvailable;
  });
}

void RemoteConfigManager::FetchRemote(bool /*logFetch*/) {
  RemoteState& state = State();
  if (!state.initialised) return;
  // Nothing to fetch from: the session keeps what it had, and a first fetch leaves it not activated.
  if (state.status == Status::NotInitialised) state.status = Status::NotActivatedForThisSession;
  OnConfigFailed().Raise();
}

void RemoteConfigManager::SetActivatedValues(std::map<std::string, std::string> values) {
  State().values = std::move(values);
  State().initialised = true;
  State().status = Status::ActivatedForThisSession;
  OnConfigFetched().Raise();
}

void RemoteConfigManager::ResetForTests() {
  State() = RemoteState{};
  OnConfigFetched().Clear();
  OnConfigFailed().Clear();
}
