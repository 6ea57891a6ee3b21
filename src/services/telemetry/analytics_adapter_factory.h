#pragma once

#include <cstdint>
#include <memory>

#include "services/telemetry/velkrin_agent.h"

namespace Tolvane {

// Makes the adapter of a settings option. Optional adapter types are looked up in a fixed table
// of factories, never by a type name read from anywhere; the table is empty in this app.
class AnalyticsAdapterFactory {
public:
  // The adapter for the analytics option at index, or null with two error lines. The level
  // is not used.
  static std::shared_ptr<IVelkrinAdapter> CreateAnalyticsAdapter(std::int32_t index, std::int32_t level);
  static std::shared_ptr<IVelkrinAdapter> CreateAttributionAdapter(std::int32_t index, std::int32_t level);
};

}  // namespace Tolvane
