/*
 * Fills a SurveyData from JSON field by field, where Read leaves a field untouched unless the key
 * exists with a fitting type.
 */
#include "shell/survey_data.h"

#include <nlohmann/json.hpp>

namespace {

template <typename T>
void Read(const nlohmann::json& json, const char* key, T& field) {
  const auto found = json.find(key);
  if (found == json.end()) return;
  // The branch is chosen at compile time from the field's type.
  if constexpr (std::is_same_v<T, bool>) {
    if (found->is_boolean()) field = found->get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (found->is_string()) field = found->get<std::string>();
  } else {
    if (found->is_number_integer()) {
      const auto value = found->get<std::int64_t>();
      // For example, 3000000000 exceeds the 32-bit range, so freeCoins would stay 0.
      if (value >= INT32_MIN && value <= INT32_MAX) field = static_cast<T>(value);
    }
  }
}

}  // namespace

void from_json(const nlohmann::json& json, SurveyData& survey) {
  if (!json.is_object()) return;
  Read(json, "enabled", survey.enabled);
  Read(json, "surveyUrl", survey.surveyUrl);
  Read(json, "title", survey.title);
  Read(json, "description", survey.description);
  Read(json, "freeCoins", survey.freeCoins);
  Read(json, "game", survey.game);
  Read(json, "handsPlayedInGame", survey.handsPlayedInGame);
}
