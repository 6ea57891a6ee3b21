/*
 * Turns the analytics or attribution option stored at a settings index into a new adapter.
 * Built-in adapters are constructed directly, and optional ones are looked up by full type name in
 * a fixed table. Whatever yields no adapter ends in two logged errors and a null pointer, so
 * callers have to check the result.
 */
#include "services/telemetry/analytics_adapter_factory.h"

#include <functional>
#include <string>
#include <utility>

#include "services/telemetry/apps_flyer_attribution_adapter.h"
#include "services/telemetry/engine_analytics_adapter.h"
#include "services/telemetry/facebook_analytics_adapter.h"
#include "services/telemetry/firebase_analytics_adapter.h"
#include "services/telemetry/velkrin_settings.h"
#include "shell/log_manager.h"

namespace Tolvane {
namespace {

using Maker = std::function<std::shared_ptr<IVelkrinAdapter>()>;

// Optional adapters by full type name. A name from the settings only picks a row of this
// table; nothing is ever created from a name found at run time. No optional adapter is built
// into this app.
const std::vector<std::pair<std::string, Maker>>& OptionalAdapters() {
  // Built on the first call and shared afterwards. While it has no rows, every optional lookup
  // returns null.
  static const std::vector<std::pair<std::string, Maker>> table;
  return table;
}

std::shared_ptr<IVelkrinAdapter> FindOptional(const std::string& typeName, bool logCreation) {
  // Rows are matched on the qualified name, so "GameAnalyticsAdapter" is found only in a row named
  // "Tolvane.GameAnalyticsAdapter".
  const std::string fullName = "Tolvane." + typeName;
  for (const auto& [name, make] : OptionalAdapters()) {
    if (name != fullName) continue;
    // Logged only after a row has matched, so a failed lookup leaves no creation message behind.
    if (logCreation) LogManager::Log("Create agent of type " + fullName);
    return make();
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<IVelkrinAdapter> AnalyticsAdapterFactory::CreateAnalyticsAdapter(std::int32_t index, std::int32_t) {
  const std::string option = VelkrinSettings::Instance().AnalyticsOption(index);
  if (option == VelkrinSettings::FACEBOOK_ANALYTICS_NAME) return std::make_shared<FacebookAnalyticsAdapter>();
  if (option == VelkrinSettings::FIREBASE_ANALYTICS_NAME) return std::make_shared<FirebaseAnalyticsAdapter>();
  if (option == VelkrinSettings::ENGINE_ANALYTICS_NAME) return std::make_shared<EngineAnalyticsAdapter>();
  // At most one of the lookups below normally applies, and each may leave this null.
  std::shared_ptr<IVelkrinAdapter> adapter;
  if (option == VelkrinSettings::GAME_ANALYTICS_NAME) adapter = FindOptional("GameAnalyticsAdapter", true);
  if (option == VelkrinSettings::LEANPLUM_ANALYTICS_NAME) adapter = FindOptional("LeanPlumAnalyticsAdapter", true);
  if (option == VelkrinSettings::PLAYFAB_ANALYTICS_NAME) adapter = FindOptional("PlayfabAnalyticsAdapter", true);
  if (adapter) return adapter;
  // Two cases meet here: an option that matches no known name, and a known optional adapter
  // without a row in the table. The logged index and option text help to tell them apart.
  LogManager::LogError("Velkrin Invalid Analytics Adapter setting for create: " + std::to_string(index) + " " + option);
  LogManager::LogError("Set a service in the Velkrin Settings Panel");
  return nullptr;
}

std::shared_ptr<IVelkrinAdapter> AnalyticsAdapterFactory::CreateAttributionAdapter(std::int32_t index, std::int32_t) {
  const std::string option = VelkrinSettings::Instance().AttributionOption(index);
  if (option == VelkrinSettings::APPSFLYER_NAME) return std::make_shared<AppsFlyerAttributionAdapter>();
  std::shared_ptr<IVelkrinAdapter> adapter;
  // Attribution lookups pass false, so unlike the analytics ones they create an optional adapter
  // without logging it.
  if (option == VelkrinSettings::KOCHAVA_NAME) adapter = FindOptional("KochavaAttributionAdapter", false);
  if (option == VelkrinSettings::ADJUST_NAME) adapter = FindOptional("AdjustAttributionAdapter", false);
  if (adapter) return adapter;
  // Choosing Kochava or Adjust also ends here as long as the table has no row for it.
  LogManager::LogError("Velkrin Invalid attribution adapter setting for create: " + std::to_string(index) + " " +
                       option);
  LogManager::LogError("Set a service in the Velkrin Settings Panel");
  return nullptr;
}

}  // namespace Tolvane
