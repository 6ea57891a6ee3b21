#pragma once

#include <map>
#include <optional>
#include <string>

// Typed reads of remote configuration; every call site names its own fallback.
// Until fetching exists nothing is ever activated, so every read answers its fallback.
class RemoteConfigManager {
public:
  static bool IsInitialised();
  // The remote integer, or the fallback (0 without one) when the key has no usable value.
  static int GetInt(const std::string& key, std::optional<int> fallback = std::nullopt);

  // The values of the last activated fetch, as texts.
  static void SetActivatedValues(std::map<std::string, std::string> values);
  static void ResetForTests();
};
