#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

// The analytics settings record: which services fill the three analytics slots and the
// attribution slot, each slot's level, and the all-services mode. Read once per process from
// assets/analytics/VelkrinSettings.json; without that file every slot is empty.
struct VelkrinSettings {
  static constexpr const char* FACEBOOK_ANALYTICS_NAME = "Facebook";
  static constexpr const char* ENGINE_ANALYTICS_NAME = "Engine";
  static constexpr const char* FIREBASE_ANALYTICS_NAME = "Firebase";
  static constexpr const char* GAME_ANALYTICS_NAME = "Game Analytics";
  static constexpr const char* LEANPLUM_ANALYTICS_NAME = "LeanPlum";
  static constexpr const char* PLAYFAB_ANALYTICS_NAME = "Playfab";
  static constexpr const char* KOCHAVA_NAME = "Kochava";
  static constexpr const char* APPSFLYER_NAME = "AppsFlyer";
  static constexpr const char* ADJUST_NAME = "Adjust";
  static constexpr const char* NONE_ANALYTICS_NAME = "None";
  static constexpr const char* NONE_ATTRIBUTION_NAME = "None";
  static constexpr const char* NONE_LOGGING = "None";
  static constexpr const char* PURCHASES_LOG_LEVEL = "Purchases";
  static constexpr const char* STANDARD_LOG_LEVEL = "Standard";
  static constexpr const char* FULL_LOG_LEVEL = "Full";

  std::string LastVersionCode;
  std::vector<std::string> analyticsOptions{"None", "Facebook", "Engine", "Firebase", "Game Analytics", "LeanPlum",
                                            "Playfab"};
  std::vector<std::string> attributionOptions{"None", "Kochava", "AppsFlyer", "Adjust"};
  std::vector<std::string> loggingOptions{"Purchases", "Standard", "Full"};
  std::int32_t PrimaryAnalyticsService = 0;
  std::string PrimaryAnalyticsName = "None";
  std::int32_t PrimaryAnalyticsLevel = 3;
  std::int32_t SecondaryAnalyticsService = 0;
  std::string SecondaryAnalyticsName = "None";
  std::int32_t SecondaryAnalyticsLevel = 3;
  std::int32_t ExtraAnalyticsService = 0;
  std::string ExtraAnalyticsName = "None";
  std::int32_t ExtraAnalyticsLevel = 3;
  std::int32_t AttributionService = 0;
  std::string AttributionServiceName = "None";
  std::int32_t AttributionServiceLevel = 2;
  bool GodMode = false;

  // Loaded on first use; nothing is written back.
  static const VelkrinSettings& Instance();
  // The record of a settings text; a service number outside its list is an error and leaves
  // that slot empty. Nullopt, with the reason in error, when the text is not such a record.
  static std::optional<VelkrinSettings> Parse(const std::string& json, std::string& error);

  // 2 in all-services mode; else the level of the first slot whose option is serviceName, 0 when
  // no slot names it.
  std::int32_t getLogLevelForAnalytics(const std::string& serviceName) const;
  // The option name at an index, empty outside the list.
  std::string AnalyticsOption(std::int32_t index) const;
  std::string AttributionOption(std::int32_t index) const;

  // The next Instance reads the file again; SetForTests puts a record in its place.
  static void ResetForTests();
  static void SetForTests(const VelkrinSettings& settings);
};

}  // namespace Tolvane
