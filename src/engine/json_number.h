#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A JSON value that is a whole number written as one (12, -5; not 12.0, 1.2e1, 1e300 or "12")
// from low to high; nullopt for anything else. The one reader for numbers from files and
// servers that can become coins, so none reaches a balance through a conversion. Callers log
// what they refuse.
std::optional<std::int64_t> JsonWholeNumber(const nlohmann::json& value, std::int64_t low, std::int64_t high);
std::optional<std::int64_t> JsonWholeNumber(const nlohmann::ordered_json& value, std::int64_t low,
                                            std::int64_t high);

}  // namespace engine
