#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The survey offer of remote configuration ("survey_info"); keys are the field names.
struct SurveyData {
  bool enabled = false;
  std::string surveyUrl;
  std::string title;
  std::string description;
  std::int32_t freeCoins = 0;  // paid for opening the survey
  std::string game;
  std::int32_t handsPlayedInGame = 0;
};

// Missing keys, and values of the wrong type, keep the field's default.
void from_json(const nlohmann::json& json, SurveyData& survey);
