#include "services/telemetry/remote_config_manager.h"

#include <charconv>
#include <cstdint>

#include "shell/log_manager.h"

namespace {

struct RemoteState {
  bool initialised = false;
  std::map<std::string, std::string> values;
};

RemoteState& State() {
  static RemoteState state;
  return state;
}

}  // namespace

bool RemoteConfigManager::IsInitialised() { return State().initialised; }

int RemoteConfigManager::GetInt(const std::string& key, std::optional<int> fallback) {
  const int neutral = fallback.value_or(0);
  if (!IsInitialised()) return neutral;
  const auto found = State().values.find(key);
  if (found == State().values.end()) return neutral;
  const std::string& text = found->second;
  std::int64_t parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc{} || end != text.data() + text.size() || parsed < INT32_MIN ||
      parsed > INT32_MAX) {
    LogManager::LogError("Remote config value of " + key + " is not a 32-bit integer");
    return neutral;
  }
  return static_cast<int>(parsed);
}

void RemoteConfigManager::SetActivatedValues(std::map<std::string, std::string> values) {
  State().values = std::move(values);
  State().initialised = true;
}

void RemoteConfigManager::ResetForTests() { State() = RemoteState{}; }
