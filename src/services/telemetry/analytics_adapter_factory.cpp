#include "services/telemetry/analytics_adapter_factory.h"

namespace Tolvane {

std::shared_ptr<IVelkrinAdapter> AnalyticsAdapterFactory::CreateAnalyticsAdapter(std::int32_t, std::int32_t) {
  return nullptr;
}

std::shared_ptr<IVelkrinAdapter> AnalyticsAdapterFactory::CreateAttributionAdapter(std::int32_t, std::int32_t) {
  return nullptr;
}

}  // namespace Tolvane
