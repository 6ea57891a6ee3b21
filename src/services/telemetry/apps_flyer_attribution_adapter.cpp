/*
 * Turns a purchase into a list of named text values and sends it to the install-attribution
 * service, unless the analytics settings switch that service off. The purchase method builds the
 * list and the sending method applies the switch, so a direct call to the latter is held to it
 * too.
 */
#include "services/telemetry/apps_flyer_attribution_adapter.h"

#include "platform/install_attribution.h"
#include "services/telemetry/velkrin_settings.h"

namespace Tolvane {
namespace {

// A null text keeps its name in the list with an empty value, so the event has the same eight
// names whatever the caller knows.
std::pair<std::string, platform::AnalyticsValue> T(const char* name, const Text& value) {
  if (!value) return {name, std::monostate{}};
  return {name, *value};
}

}  // namespace

bool AppsFlyerAttributionAdapter::IsInitialized() { return platform::InstallAttribution::Current().IsInitialized(); }

// The unnamed parameters belong to the shared interface and are not sent. The quantity is fixed at
// the text "1", so one call stands for one item.
void AppsFlyerAttributionAdapter::LogIapPurchase(const Text& productId, const Text& currencyCode, float price,
                                                 const Text& placementName, std::int32_t, float, std::int32_t,
                                                 std::int32_t, std::int32_t, const Text&, const Text& lastGamePlayed,
                                                 const Text& sessionOrigin, const Text& logInType) {
  // The revenue always has a decimal point and two decimals, whatever the device's culture.
  SendAppsFlyerPurchaseEvent("af_purchase", {T("af_currency", currencyCode), T("af_revenue", PriceText(price)),
                                             T("af_quantity", std::string("1")), T("af_content_id", productId),
                                             T("placement", placementName), T("lastGamePlayed", lastGamePlayed),
                                             T("sessionOrigin", sessionOrigin), T("logInType", logInType)});
}

void AppsFlyerAttributionAdapter::SendAppsFlyerPurchaseEvent(const std::string& name,
                                                             const platform::AnalyticsParameters& values) {
  // Only a negative level switches sending off; level 0 still sends.
  if (VelkrinSettings::Instance().getLogLevelForAnalytics(VelkrinSettings::APPSFLYER_NAME) < 0) return;
  platform::InstallAttribution::Current().SendEvent(name, values);
}

}  // namespace Tolvane
