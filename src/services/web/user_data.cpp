#include "services/web/user_data.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "shell/log_manager.h"
#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/stored_settings.h"
#include "services/web/api_endpoints.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"

namespace {

engine::DateTime UtcNow() { return engine::DateTime::FromSystemTime(engine::Clock::UtcNow()); }

std::optional<std::int64_t> ParseInt64(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <typename T>
void ReadField(const nlohmann::json& json, const char* key, T& field) {
  const auto found = json.find(key);
  if (found != json.end()) found->get_to(field);
}

// A number that does not fit the field is a bad record, not a silently wrapped value.
void ReadField(const nlohmann::json& json, const char* key, int& field) {
  const auto found = json.find(key);
  if (found == json.end()) return;
  const auto value = found->is_number_integer() ? found->get<std::int64_t>() : INT64_MAX;
  if (value < INT32_MIN || value > INT32_MAX)
    throw nlohmann::json::type_error::create(302, std::string(key) + " is not a 32-bit integer",
                                             &*found);
  field = static_cast<int>(value);
}

}  // namespace

std::string UserData::AvatarURL() const { return APIEndpoints::BaseServerUrl() + avatarURL; }

std::string UserData::FormattedName() const { return kwid != 0 ? formattedName : "Guest"; }

void UserData::Persist() const { Persistence::SetUserDetails(*this); }

void UserData::SetXP(int value) {
  xp = value;
  Persist();
  FederatedUserSystem::UpdateUserDetails();
}

void UserData::SetLevel(int value) {
  level = value;
  Persist();
  FederatedUserSystem::UpdateUserDetails();
}

void UserData::SetVIP(int value) {
  vip = value;
  Persist();
  FederatedUserSystem::UpdateUserDetails();
}

void UserData::SetCredits(std::int64_t value) {
  const std::int64_t old = credits;
  credits = value;
  if (kwid == 0) Persistence::SetAnonDeviceCredits(value);
  Persist();
  // Spending travels with the next rise or the next other change.
  if (value > old) FederatedUserSystem::UpdateUserDetails();
}

void UserData::SetPayer(bool value) {
  payer = value;
  Persist();
}

void UserData::IncrementHandsPlayed() {
  ++handsPlayed;
  Persist();
}

void UserData::IncrementHandsWon(int totalWin) {
  if (totalWin <= 0) return;
  ++handsWon;
  if (totalWin > biggestWin) biggestWin = totalWin;
  Persist();
}

void UserData::IncrementTopAwards(int count) {
  if (count <= 0) return;
  royalFlush += count;
  Persist();
}

void UserData::StartSession() const {
  const int previous = engine::StoredSettings::GetInt(Persistence::SessionKey, 0);
  engine::StoredSettings::SetInt(Persistence::SessionKey, previous + 1);
  if (previous == 0) StoreFirstSession();
  engine::StoredSettings::Save();
}

void UserData::StoreFirstSession() {
  if (engine::StoredSettings::HasKey(Persistence::PlayerCreationTimeKey)) return;
  engine::StoredSettings::SetString(Persistence::PlayerCreationTimeKey,
                                    std::to_string(UtcNow().Ticks()));
}

int UserData::GetSessionCount() { return engine::StoredSettings::GetInt(Persistence::SessionKey, 1); }

int UserData::GetDaysSinceInstall() {
  if (!engine::StoredSettings::HasKey(Persistence::PlayerCreationTimeKey)) return 0;
  const auto installed =
      ParseInt64(engine::StoredSettings::GetString(Persistence::PlayerCreationTimeKey));
  if (!installed) {
    LogManager::LogError("Stored install time is not a tick count");
    return 0;
  }
  return engine::TimeSpan::FromTicks(UtcNow().Ticks() - *installed).Days();
}

std::string UserData::GetUserId() {
  return engine::StoredSettings::GetString(Persistence::UserIdKey, "INVALID_USER_ID");
}

std::string UserData::GetSupportId() {
  return engine::StoredSettings::GetString(Persistence::UserSupportIdKey,
                                           "INVALID_USER_SUPPORT_ID");
}

UserData UserData::FromUserDetailsResponse(const UserDetailsResponse& response) {
  UserData record;
  record.credits = response.credits;
  record.handsPlayed = response.handsPlayed;
  record.handsWon = response.handsWon;
  record.biggestWin = response.biggestWin;
  record.royalFlush = response.royalFlush;
  record.payer = response.payer;
  record.level = response.level;
  record.xp = response.xp;
  record.kwid = response.kwid;
  record.formattedName = response.formattedName;
  record.avatarURL = response.avatarURL;
  record.vip = response.vip;
  return record;
}

std::string UserData::SerializeToJson() const {
  nlohmann::ordered_json json;
  json["requestFailed"] = requestFailed;
  json["credits"] = credits;
  json["handsPlayed"] = handsPlayed;
  json["handsWon"] = handsWon;
  json["biggestWin"] = biggestWin;
  json["royalFlush"] = royalFlush;
  json["payer"] = payer;
  json["level"] = level;
  json["xp"] = xp;
  json["kwid"] = kwid;
  json["formattedName"] = formattedName;
  json["avatarURL"] = avatarURL;
  json["vip"] = vip;
  return json.dump();
}

UserData UserData::Build(const std::string& text) {
  UserData failed;
  failed.requestFailed = true;
  if (text.empty() || text == "FAIL") return failed;
  try {
    const auto json = nlohmann::json::parse(text);
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &json);
    UserData record;
    ReadField(json, "requestFailed", record.requestFailed);
    ReadField(json, "credits", record.credits);
    ReadField(json, "handsPlayed", record.handsPlayed);
    ReadField(json, "handsWon", record.handsWon);
    ReadField(json, "biggestWin", record.biggestWin);
    ReadField(json, "royalFlush", record.royalFlush);
    ReadField(json, "payer", record.payer);
    ReadField(json, "level", record.level);
    ReadField(json, "xp", record.xp);
    ReadField(json, "kwid", record.kwid);
    ReadField(json, "formattedName", record.formattedName);
    ReadField(json, "avatarURL", record.avatarURL);
    ReadField(json, "vip", record.vip);
    return record;
  } catch (const nlohmann::json::exception&) {
    LogManager::LogError("Error building APIResponse from json\ntype: UserData\nJSON: " + text);
    return failed;
  }
}
