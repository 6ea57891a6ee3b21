/*
 * Converts the contest records to and from ordered JSON through to_json and from_json pairs. The
 * JSON library finds these by argument type, so nested records and vectors of records convert
 * through the same pairs. Whole numbers are read through Int32At, which clamps them to 32 bits,
 * and times pass through TimeAt and TimeText, which keep them in UTC. Members read with at() must
 * be present, or the read throws; the others fall back to a default. A throw partway leaves the
 * fields read so far already overwritten.
 */
#include "services/gameserver/contest_data.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

using Json = nlohmann::ordered_json;

namespace {

// Numbers may arrive wider than their field: clamp instead of failing or wrapping.
std::int32_t Int32At(const Json& json, const char* key) {
  // Only an absent key gives 0. A null, a text or a fraction throws below, and so does 1.0, which
  // is parsed as a floating-point number.
  if (!json.contains(key)) return 0;
  const Json& value = json.at(key);
  // Tested before is_number_integer, which is also true for unsigned values. Capping at INT64_MAX
  // before the cast keeps 2^63 and above from turning negative, so they end as 2147483647.
  if (value.is_number_unsigned()) return ClampToInt32(static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT64_MAX)));
  if (value.is_number_integer()) return ClampToInt32(value.get<std::int64_t>());
  throw std::invalid_argument(std::string(key) + " is not a whole number");
}

// Contest times are UTC: one without a zone is read as UTC, not as the device's local time.
engine::DateTime AsUtc(const engine::DateTime& time) {
  if (time.Kind() == engine::DateTimeKind::Unspecified) return time.SpecifyKind(engine::DateTimeKind::Utc);
  return time.ToUniversalTime().SpecifyKind(engine::DateTimeKind::Utc);
}

std::string TimeText(const engine::DateTime& time) { return engine::Format::RoundTrip(AsUtc(time)); }

// A missing time is the zero date-time, so a contest without an end counts as ended.
engine::DateTime TimeAt(const Json& json, const char* key) {
  if (!json.contains(key)) return engine::DateTime::FromTicks(0, engine::DateTimeKind::Utc);
  const auto parsed = engine::Format::ParseRoundTrip(json.at(key).get<std::string>());
  // Unlike an absent time, a text that does not parse fails the whole read.
  if (!parsed) throw std::invalid_argument(std::string(key) + " is not an ISO 8601 time");
  return AsUtc(*parsed);
}

}  // namespace

std::int32_t ClampToInt32(std::int64_t value) {
  // Clamps while still 64 bits wide, then narrows: 3000000000 becomes 2147483647 and -3000000000
  // becomes -2147483648.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The braces build an object rather than an array because each inner pair starts with a text key.
// The ordered type writes members in the order listed.
void to_json(Json& json, const ContestPrizeData& value) { json = Json{{"limit", value.limit}, {"coins", value.coins}}; }
void from_json(const Json& json, ContestPrizeData& value) {
  value.limit = Int32At(json, "limit");
  value.coins = Int32At(json, "coins");
}

void to_json(Json& json, const ContestData& value) {
  json = Json{{"id", value.id},
              {"numHands", value.numHands},
              {"contestHands", value.contestHands},
              {"numEntriesPerDay", value.numEntriesPerDay},
              {"contestEntryPrice", value.contestEntryPrice},
              {"game", value.game},
              {"familyType", value.familyType},
              {"prizes", value.prizes},
              {"startTime", TimeText(value.startTime)},
              {"endTime", TimeText(value.endTime)}};
}
void from_json(const Json& json, ContestData& value) {
  // The default applies only when the key is absent; a null or numeric id throws.
  value.id = json.value("id", std::string{});
  value.numHands = Int32At(json, "numHands");
  value.contestHands = Int32At(json, "contestHands");
  value.numEntriesPerDay = Int32At(json, "numEntriesPerDay");
  value.contestEntryPrice = Int32At(json, "contestEntryPrice");
  value.game = Int32At(json, "game");
  value.familyType = Int32At(json, "familyType");
  // Without the member the list is empty. Row order must be kept, since a row starts after the
  // previous limit: limits 1, 3 and 10 cover ranks 1, 2 to 3 and 4 to 10.
  value.prizes = json.value("prizes", Json::array()).get<std::vector<ContestPrizeData>>();
  value.startTime = TimeAt(json, "startTime");
  value.endTime = TimeAt(json, "endTime");
}

void to_json(Json& json, const ContestAwardedPrizeData& value) {
  json = Json{{"rank", value.rank}, {"win", value.win}, {"score", value.score}, {"contest", value.contest}};
}
void from_json(const Json& json, ContestAwardedPrizeData& value) {
  value.rank = Int32At(json, "rank");
  value.win = Int32At(json, "win");
  value.score = Int32At(json, "score");
  value.contest = json.at("contest").get<ContestData>();
}

void to_json(Json& json, const ContestAddScoreRequest& value) {
  json = Json{{"score", value.score}, {"contestId", value.contestId}, {"username", value.username},
              {"pictureData", value.pictureData}};
}
void from_json(const Json& json, ContestAddScoreRequest& value) {
  // The request keeps its score in 64 bits, so it bypasses Int32At: no clamping, and no 0 for a
  // missing member.
  value.score = json.at("score").get<std::int64_t>();
  value.contestId = json.at("contestId").get<std::string>();
  value.username = json.at("username").get<std::string>();
  value.pictureData = json.at("pictureData").get<ProfilePictureData>();
}

void to_json(Json& json, const ContestSubmitScoreLeaderboardData& value) {
  json = Json{{"score", value.score}, {"rank", value.rank}, {"metadata", value.metadata}};
}
void from_json(const Json& json, ContestSubmitScoreLeaderboardData& value) {
  // Scores coming back are clamped, so 3000000000 would read here as 2147483647.
  value.score = Int32At(json, "score");
  value.rank = Int32At(json, "rank");
  value.metadata = json.at("metadata").get<ContestLeaderboardUserData>();
}

void to_json(Json& json, const ContestSubmitScoreResponse& value) {
  json = Json{{"score", value.score}, {"rank", value.rank}, {"username", value.username},
              {"leaderboard", value.leaderboard}};
}
void from_json(const Json& json, ContestSubmitScoreResponse& value) {
  value.score = Int32At(json, "score");
  value.rank = Int32At(json, "rank");
  value.username = json.at("username").get<std::string>();
  value.leaderboard = json.at("leaderboard").get<std::vector<ContestSubmitScoreLeaderboardData>>();
}
