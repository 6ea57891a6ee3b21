#pragma once

#include <map>
#include <string>

#include "platform/analytics_journal.h"
#include "services/telemetry/velkrin_agent.h"

namespace Tolvane {

// Takes every event in the generic form and sends the engine vendor's analytics service one
// custom data event under the name and level its fixed table gives the dispatcher operation;
// an operation without a row is not sent.
class EngineAnalyticsAdapter : public IVelkrinAdapter {
public:
  EngineAnalyticsAdapter();

  std::string GetAgentName() override { return "Engine Analytics"; }
  void Init() override {}
  bool IsInitialized() override;
  void LogAnalyticsEvent(const std::string& eventName, const Params& parameters) override;

  void LogEnginePurchaseEvent(const std::string& eventName, const Params& parameters);
  void LogEngineStandardEvent(const std::string& eventName, const Params& parameters);
  void LogEngineCustomEvent(const std::string& eventName, const Params& parameters);

  const std::map<std::string, EventData>& Table() const { return eventData; }
  // The service's form of a dictionary: the same keys and values in the same order.
  static platform::AnalyticsParameters ToServiceValues(const ParameterDictionary& parameters);

private:
  void Send(std::int32_t gate, const std::string& eventName, const Params& parameters);

  std::map<std::string, EventData> eventData;
};

}  // namespace Tolvane
