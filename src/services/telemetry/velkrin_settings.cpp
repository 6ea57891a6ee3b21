/*
 * Loads the analytics settings from a JSON asset into one process-wide record and answers which
 * service fills a slot and at what level. The first Instance call goes through LoadFromAssets to
 * Parse, which starts from the record's defaults, overwrites the fields the text has, and then
 * checks the four service numbers against their option lists. A missing file and a refused text
 * both end in the default record, but only the refused text is logged.
 */
#include "services/telemetry/velkrin_settings.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

namespace Tolvane {
namespace {

std::unique_ptr<VelkrinSettings>& Slot() {
  static std::unique_ptr<VelkrinSettings> settings;
  return settings;
}

// A missing key leaves the field's default in place. A value of the wrong JSON type throws from
// get, which makes Parse refuse the whole record.
template <typename T>
void Read(const nlohmann::json& json, const char* key, T& field) {
  if (json.contains(key)) field = json.at(key).get<T>();
}

bool Within(std::int32_t index, const std::vector<std::string>& options) {
  return index >= 0 && static_cast<std::size_t>(index) < options.size();
}

// With the seven default analytics options the valid numbers are 0 to 6, so 9 is logged and
// becomes 0, which is "None" in the default lists.
void CheckSlot(std::int32_t& service, const std::vector<std::string>& options, const char* slot) {
  if (Within(service, options)) return;
  LogManager::LogError(std::string("Velkrin settings: ") + slot + " names option " + std::to_string(service) +
                       ", outside its list; the slot stays empty");
  service = 0;
}

VelkrinSettings LoadFromAssets() {
  const std::string path = engine::Content::AssetDirectory() + "/analytics/VelkrinSettings.json";
  std::ifstream file(path);
  if (!file) return {};
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  if (auto settings = VelkrinSettings::Parse(text.str(), error)) return *settings;
  LogManager::LogError("Velkrin settings cannot be read, no analytics service is used: " + error);
  return {};
}

}  // namespace

const VelkrinSettings& VelkrinSettings::Instance() {
  // The pointer doubles as the loaded flag, so a record placed by SetForTests keeps the file from
  // being read.
  if (!Slot()) Slot() = std::make_unique<VelkrinSettings>(LoadFromAssets());
  return *Slot();
}

std::optional<VelkrinSettings> VelkrinSettings::Parse(const std::string& text, std::string& error) {
  VelkrinSettings settings;
  try {
    const nlohmann::json json = engine::JsonText::Parse(text);
    // An array such as [1, 2] is valid JSON and simply contains none of the keys, so without this
    // test it would pass as a record of defaults.
    if (!json.is_object()) {
      error = "not a JSON object";
      return std::nullopt;
    }
    Read(json, "LastVersionCode", settings.LastVersionCode);
    Read(json, "analyticsOptions", settings.analyticsOptions);
    Read(json, "attributionOptions", settings.attributionOptions);
    Read(json, "loggingOptions", settings.loggingOptions);
    Read(json, "PrimaryAnalyticsService", settings.PrimaryAnalyticsService);
    Read(json, "PrimaryAnalyticsName", settings.PrimaryAnalyticsName);
    Read(json, "PrimaryAnalyticsLevel", settings.PrimaryAnalyticsLevel);
    Read(json, "SecondaryAnalyticsService", settings.SecondaryAnalyticsService);
    Read(json, "SecondaryAnalyticsName", settings.SecondaryAnalyticsName);
    Read(json, "SecondaryAnalyticsLevel", settings.SecondaryAnalyticsLevel);
    Read(json, "ExtraAnalyticsService", settings.ExtraAnalyticsService);
    Read(json, "ExtraAnalyticsName", settings.ExtraAnalyticsName);
    Read(json, "ExtraAnalyticsLevel", settings.ExtraAnalyticsLevel);
    Read(json, "AttributionService", settings.AttributionService);
    Read(json, "AttributionServiceName", settings.AttributionServiceName);
    Read(json, "AttributionServiceLevel", settings.AttributionServiceLevel);
    Read(json, "GodMode", settings.GodMode);
  } catch (const nlohmann::json::exception& failure) {
    error = failure.what();
    return std::nullopt;
  }
  // These checks follow all the reads because the option lists can come from the text too. A bad
  // number clears its own slot only; the slot's name and level keep what was read.
  CheckSlot(settings.PrimaryAnalyticsService, settings.analyticsOptions, "PrimaryAnalyticsService");
  CheckSlot(settings.SecondaryAnalyticsService, settings.analyticsOptions, "SecondaryAnalyticsService");
  CheckSlot(settings.ExtraAnalyticsService, settings.analyticsOptions, "ExtraAnalyticsService");
  CheckSlot(settings.AttributionService, settings.attributionOptions, "AttributionService");
  return settings;
}

std::int32_t VelkrinSettings::getLogLevelForAnalytics(const std::string& serviceName) const {
  if (GodMode) return 2;
  // The order decides when a service fills two slots: the primary slot's level wins. The
  // attribution slot is not searched.
  const std::pair<std::int32_t, std::int32_t> slots[] = {{PrimaryAnalyticsService, PrimaryAnalyticsLevel},
                                                         {SecondaryAnalyticsService, SecondaryAnalyticsLevel},
                                                         {ExtraAnalyticsService, ExtraAnalyticsLevel}};
  for (const auto& [service, level] : slots)
    if (AnalyticsOption(service) == serviceName) return level;
  return 0;
}

// The range test matters even after Parse, since the fields are public and a record built in code
// has not gone through CheckSlot.
std::string VelkrinSettings::AnalyticsOption(std::int32_t index) const {
  return Within(index, analyticsOptions) ? analyticsOptions[static_cast<std::size_t>(index)] : std::string{};
}

std::string VelkrinSettings::AttributionOption(std::int32_t index) const {
  return Within(index, attributionOptions) ? attributionOptions[static_cast<std::size_t>(index)] : std::string{};
}

// Destroys the record, so a reference obtained from Instance before this call must not be used
// after it.
void VelkrinSettings::ResetForTests() { Slot().reset(); }

void VelkrinSettings::SetForTests(const VelkrinSettings& settings) {
  Slot() = std::make_unique<VelkrinSettings>(settings);
}

}  // namespace Tolvane
