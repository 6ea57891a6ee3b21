/*
 * Defines the leaderboard metadata types and their JSON conversions, which nlohmann::json finds by
 * argument-dependent lookup. The conversions are templates on the JSON type, so they serve both
 * the sorted and the ordered variant. Derived records call the base conversion first and then
 * handle their own members; nested records go through the same functions.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "services/web/profile_picture_data.h"
#include "shell/poker_game_type.h"
#include "shell/game.h"

// Metadata of leaderboard records. Written as a JSON object with one member per field, bases'
// fields included; enumerations by name; a missing value leaves its member out. Readers look
// members up by name.

struct LeaderboardUserData {
  std::string displayName{};
  std::optional<ProfilePictureData> avatarData{};
};

// On reading, familyType and game are required; these defaults only apply to a record built in
// code.
struct RoyalFlushLeaderboardUserData : LeaderboardUserData {
  // The win as US currency text.
  std::string royalFlushScore{};
  PokerGameType::Type familyType = PokerGameType::JacksBetter;
  Game game = Game::SinglePlay;
};

struct ContestLeaderboardUserData : LeaderboardUserData {};

struct ContestWinnerLeaderboardUserData {
  ContestLeaderboardUserData userData{};
  std::int64_t score = 0;
  std::int64_t prize = 0;
};

// Enumeration values by their member names; std::invalid_argument for any other text.
PokerGameType::Type FamilyTypeFromName(const std::string& name);
Game GameFromName(const std::string& name);

// Both members are required on reading: at() throws if one is missing.
template <typename Json>
void to_json(Json& json, const ProfilePictureData& value) {
  json = Json{{"PictureType", value.PictureType}, {"Data", value.Data}};
}
template <typename Json>
void from_json(const Json& json, ProfilePictureData& value) {
  value.PictureType = json.at("PictureType").template get<std::int32_t>();
  value.Data = json.at("Data").template get<std::string>();
}

template <typename Json>
void to_json(Json& json, const LeaderboardUserData& value) {
  // Starts from an empty object, dropping whatever json held. Derived writers must therefore call
  // this before adding their own members.
  json = Json::object();
  json["displayName"] = value.displayName;
  if (value.avatarData) json["avatarData"] = *value.avatarData;
}
template <typename Json>
void from_json(const Json& json, LeaderboardUserData& value) {
  // A missing name reads as empty, but a null or non-text one throws, since value() only falls
  // back when the member is absent.
  value.displayName = json.value("displayName", std::string{});
  // Clears a picture left from an earlier read into the same object. Missing and null both mean no
  // picture.
  value.avatarData.reset();
  // The contains() test must come first: operator[] on a const JSON object requires the key to
  // exist.
  if (json.contains("avatarData") && !json["avatarData"].is_null()) {
    value.avatarData = json["avatarData"].template get<ProfilePictureData>();
  }
}

template <typename Json>
void to_json(Json& json, const RoyalFlushLeaderboardUserData& value) {
  // The cast selects the base overload; without it this function would call itself without end.
  to_json(json, static_cast<const LeaderboardUserData&>(value));
  json["royalFlushScore"] = value.royalFlushScore;
  json["familyType"] = PokerGameType::Name(value.familyType);
  json["game"] = std::string(GameName(value.game));
}
template <typename Json>
void from_json(const Json& json, RoyalFlushLeaderboardUserData& value) {
  from_json(json, static_cast<LeaderboardUserData&>(value));
  value.royalFlushScore = json.value("royalFlushScore", std::string{});
  // Throws when the member is missing or the name is unknown, so a record with an unfamiliar game
  // fails to read instead of falling back to a default.
  value.familyType = FamilyTypeFromName(json.at("familyType").template get<std::string>());
  value.game = GameFromName(json.at("game").template get<std::string>());
}

// Adds no members, so the JSON is the same as the base's.
template <typename Json>
void to_json(Json& json, const ContestLeaderboardUserData& value) {
  to_json(json, static_cast<const LeaderboardUserData&>(value));
}
template <typename Json>
void from_json(const Json& json, ContestLeaderboardUserData& value) {
  from_json(json, static_cast<LeaderboardUserData&>(value));
}

template <typename Json>
void to_json(Json& json, const ContestWinnerLeaderboardUserData& value) {
  // The user data becomes a nested object, while score and prize sit beside it:
  // {"userData":{"displayName":"A"},"score":250,"prize":500}.
  json = Json{{"userData", value.userData}, {"score", value.score}, {"prize", value.prize}};
}
template <typename Json>
void from_json(const Json& json, ContestWinnerLeaderboardUserData& value) {
  // All three members are required here, although the name and picture inside userData may be
  // absent.
  value.userData = json.at("userData").template get<ContestLeaderboardUserData>();
  value.score = json.at("score").template get<std::int64_t>();
  value.prize = json.at("prize").template get<std::int64_t>();
}
