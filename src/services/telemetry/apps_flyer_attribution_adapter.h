#pragma once

#include <string>

#include "platform/analytics_journal.h"
#include "services/telemetry/velkrin_agent_base.h"

namespace Tolvane {

// Passes purchases alone to the install-attribution service, as "af_purchase" with text values.
// The service itself is set up with its key by the start-up's analytics step, never here.
class AppsFlyerAttributionAdapter : public VelkrinAgentBase, public IVelkrinAdapter {
public:
  std::string GetAgentName() override { return "AppsFlyer"; }
  void Init() override {}
  bool IsInitialized() override;
  void LogAnalyticsEvent(const std::string&, const Params&) override {}

  void LogIapPurchase(const Text& productId, const Text& currencyCode, float price, const Text& placementName,
                      std::int32_t totalPurchaseCount, float totalPurchaseAmount, std::int32_t daysSinceInstall,
                      std::int32_t session, std::int32_t playerLevel, const Text& userId, const Text& lastGamePlayed,
                      const Text& sessionOrigin, const Text& logInType) override;

  void SendAppsFlyerPurchaseEvent(const std::string& name, const platform::AnalyticsParameters& values);
};

}  // namespace Tolvane
