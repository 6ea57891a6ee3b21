/*
 * Checks how a survey record is read from JSON when its fields are present, mistyped, absent or
 * unknown.
 */
#include "shell/survey_data.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

TEST(SurveyData, ReadsItsFieldsAndKeepsDefaultsForMissingOrMistypedOnes) {
  const auto survey = nlohmann::json::parse(R"({
    "enabled": true, "surveyUrl": "https://example.org/s", "title": "Tell us",
    "description": "Two minutes", "freeCoins": 5000, "game": 7, "extra": 1
  })").get<SurveyData>();
  EXPECT_TRUE(survey.enabled);
  EXPECT_EQ(survey.surveyUrl, "https://example.org/s");
  EXPECT_EQ(survey.title, "Tell us");
  EXPECT_EQ(survey.description, "Two minutes");
  EXPECT_EQ(survey.freeCoins, 5000);
  // The JSON gives game as the number 7, so the text field keeps its default; handsPlayedInGame is
  // absent and stays 0.
  EXPECT_EQ(survey.game, "");
  EXPECT_EQ(survey.handsPlayedInGame, 0);
}

}  // namespace
