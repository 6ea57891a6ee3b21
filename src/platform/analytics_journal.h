#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// One value handed to an analytics service: an absent text, a text, an integer of 32 or 64
// bits, a single or double, or a boolean.
using AnalyticsValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;
// Named values in the order they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The analytics stand-ins write what each service would have received as one JSON line per
// call to <folder>/<service>.jsonl, so a run can be checked afterwards. Off until a folder is
// set: tests keep their records in memory. Main thread.
class AnalyticsJournal {
public:
  static void SetFolder(std::optional<std::filesystem::path> folder);
  // {"event": name, "parameters": [{"name", "kind", "value"}...] or null, then extra fields}.
  static void Append(const std::string& service, const std::string& event, const AnalyticsParameters* parameters,
                     const std::vector<std::pair<std::string, AnalyticsValue>>& extra = {});
  // "null", "text", "int", "long", "single", "double" or "bool".
  static const char* KindName(const AnalyticsValue& value);
};

}  // namespace platform
