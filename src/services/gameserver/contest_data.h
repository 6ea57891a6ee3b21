#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/formats.h"
#include "services/gameserver/leaderboard_data.h"

// The records the contest back end, controller, dialogs and widgets pass around. Their JSON
// members are the field names in this order; times travel as ISO 8601 texts in UTC. A missing
// member reads as its zero value; a member of the wrong kind fails the read.

struct ContestPrizeData {
  // The last rank this row pays; the row starts after the previous row's limit.
  std::int32_t limit = 0;
  std::int32_t coins = 0;
};

struct ContestData {
  std::string id{};
  std::int32_t numHands = 0;
  std::int32_t contestHands = 0;
  std::int32_t numEntriesPerDay = 0;
  std::int32_t contestEntryPrice = 0;
  std::int32_t game = 0;
  std::int32_t familyType = 0;
  std::vector<ContestPrizeData> prizes{};
  engine::DateTime startTime{};
  engine::DateTime endTime{};
};

struct ContestAwardedPrizeData {
  std::int32_t rank = 0;
  std::int32_t win = 0;
  std::int32_t score = 0;
  ContestData contest{};
};

struct ContestAddScoreRequest {
  std::int64_t score = 0;
  std::string contestId{};
  std::string username{};
  ProfilePictureData pictureData{};
};

struct ContestSubmitScoreLeaderboardData {
  std::int32_t score = 0;
  std::int32_t rank = 0;
  ContestLeaderboardUserData metadata{};
};

struct ContestSubmitScoreResponse {
  std::int32_t score = 0;
  std::int32_t rank = 0;
  std::string username{};
  std::vector<ContestSubmitScoreLeaderboardData> leaderboard{};
};

// A 64-bit value read from a record, clamped into 32 bits rather than lost.
std::int32_t ClampToInt32(std::int64_t value);

void to_json(nlohmann::ordered_json& json, const ContestPrizeData& value);
void from_json(const nlohmann::ordered_json& json, ContestPrizeData& value);
void to_json(nlohmann::ordered_json& json, const ContestData& value);
void from_json(const nlohmann::ordered_json& json, ContestData& value);
void to_json(nlohmann::ordered_json& json, const ContestAwardedPrizeData& value);
void from_json(const nlohmann::ordered_json& json, ContestAwardedPrizeData& value);
void to_json(nlohmann::ordered_json& json, const ContestAddScoreRequest& value);
void from_json(const nlohmann::ordered_json& json, ContestAddScoreRequest& value);
void to_json(nlohmann::ordered_json& json, const ContestSubmitScoreLeaderboardData& value);
void from_json(const nlohmann::ordered_json& json, ContestSubmitScoreLeaderboardData& value);
void to_json(nlohmann::ordered_json& json, const ContestSubmitScoreResponse& value);
void from_json(const nlohmann::ordered_json& json, ContestSubmitScoreResponse& value);
