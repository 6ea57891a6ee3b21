/*
 * Keeps the player's record in step with local storage and the service. A setter changes its
 * field, persists the whole record and, for progress and coins, then asks FederatedUserSystem to
 * upload. Reading goes the other way: text is parsed to an object, ReadFields fills a fresh record
 * and lists the keys it could not read, and Build rejects the record on any such key while Salvage
 * keeps the rest. Session count and install time live under their own storage keys, outside the
 * record.
 */
#include "services/web/user_data.h"

#include <charconv>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/log_manager.h"
#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/json_number.h"
#include "engine/stored_settings.h"
#include "services/web/api_endpoints.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "engine/json_text.h"

namespace {

engine::DateTime UtcNow() { return engine::DateTime::UtcNow(); }

// The whole text must be the number: "12x" stops before its end and is refused, as are an empty
// text and a value beyond 64 bits.
std::optional<std::int64_t> ParseInt64(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A missing key keeps the field's value, but a null is not treated as missing: get_to throws on
// it.
template <typename T>
void ReadField(const nlohmann::json& json, const char* key, T& field) {
  const auto found = json.find(key);
  if (found != json.end()) found->get_to(field);
}

[[noreturn]] void RefuseField(const char* key, const char* what, const nlohmann::json& value) {
  throw nlohmann::json::type_error::create(302, std::string(key) + " is not " + what, &value);
}

// A number that does not fit the field is a bad record, not a silently converted value.
void ReadField(const nlohmann::json& json, const char* key, std::int64_t& field) {
  const auto found = json.find(key);
  if (found == json.end()) return;
  // 18446744073709551615 and 1e300 are valid JSON numbers but lie outside this range, so they end
  // in RefuseField.
  const auto number = engine::JsonWholeNumber(*found, INT64_MIN, INT64_MAX);
  if (!number) RefuseField(key, "a whole 64-bit number", *found);
  field = *number;
}

void ReadField(const nlohmann::json& json, const char* key, int& field) {
  std::int64_t value = 0;
  // Without this return a missing key would overwrite the field with the 0 held in value.
  if (json.find(key) == json.end()) return;
  ReadField(json, key, value);
  // The number was read at 64 bits first, so 3000000000 arrives intact and is refused here instead
  // of wrapping. The field is assigned only after the check and keeps its old value on refusal.
  if (value < INT32_MIN || value > INT32_MAX) RefuseField(key, "a 32-bit integer", json.at(key));
  field = static_cast<int>(value);
}

// Reads every field it can; answers the keys that were there but could not be read.
std::vector<std::string> ReadFields(const nlohmann::json& json, UserData& record) {
  std::vector<std::string> unread;
  // Catching per field lets one bad value leave the others readable. The field's type picks the
  // overload: the range-checked ones for int and std::int64_t, the template for bool and string.
  const auto read = [&](const char* key, auto& field) {
    try {
      ReadField(json, key, field);
    } catch (const nlohmann::json::exception&) {
      unread.emplace_back(key);
    }
  };
  read("requestFailed", record.requestFailed);
  read("credits", record.credits);
  read("handsPlayed", record.handsPlayed);
  read("handsWon", record.handsWon);
  read("biggestWin", record.biggestWin);
  read("royalFlush", record.royalFlush);
  read("payer", record.payer);
  read("level", record.level);
  read("xp", record.xp);
  read("kwid", record.kwid);
  read("formattedName", record.formattedName);
  read("avatarURL", record.avatarURL);
  read("vip", record.vip);
  // No play takes a balance below 0: a negative one is a damaged record, not coins owed.
  if (record.credits < 0) {
    // The fresh record's credits stay 0 when their read is refused, so a key already listed as
    // unread does not reach this branch and is not listed twice.
    record.credits = 0;
    unread.emplace_back("credits");
  }
  return unread;
}

std::optional<nlohmann::json> ParseObject(const std::string& text) {
  auto json = engine::JsonText::TryParse(text);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return json;
}

}  // namespace

UserData::UserData() = default;
UserData::UserData(const UserData&) = default;
UserData::UserData(UserData&&) noexcept = default;
UserData& UserData::operator=(const UserData&) = default;
UserData& UserData::operator=(UserData&&) noexcept = default;
UserData::~UserData() = default;

std::string UserData::AvatarURL() const {
  // The path comes from the service; "//host" or a full address would leave the service's origin.
  const bool pathOnOrigin = avatarURL.size() > 1 && avatarURL[0] == '/' && avatarURL[1] != '/';
  return pathOnOrigin ? APIEndpoints::BaseServerUrl() + avatarURL : std::string{};
}

// A kwid of 0 marks a guest, here as in SetCredits, so a guest shows as "Guest" even when
// formattedName is filled.
std::string UserData::FormattedName() const { return kwid != 0 ? formattedName : "Guest"; }

void UserData::Persist() const { Persistence::SetUserDetails(*this); }

// The record is persisted before the upload starts, so the new value is already stored by then.
// SetLevel and SetVIP keep the same order.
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
  // Taken before the assignment, since the comparison that decides on the upload comes last.
  // Setting 5000 over 5000 still persists but uploads nothing.
  const std::int64_t old = credits;
  credits = value;
  {
    // The device's copy and the record move together, so either is a good copy of the balance.
    engine::StoredSettings::Transaction transaction;
    // Only a guest's balance belongs to the device; an account's must not replace it.
    if (kwid == 0) Persistence::SetAnonDeviceCredits(value);
    Persist();
  }
  // A fall is uploaded too: otherwise the service keeps an older, higher balance that a later
  // sign-in would bring back.
  if (value != old) FederatedUserSystem::UpdateUserDetails();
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
  // A hand that won nothing changes and stores nothing, so handsWon counts only hands with a
  // positive win.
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

// The stored count is 0 or absent only on the first start, which is when the install time is
// written too. Each call adds one session, so a second call in a launch would count as another.
void UserData::StartSession() const {
  const int previous = engine::StoredSettings::GetInt(Persistence::SessionKey, 0);
  engine::StoredSettings::SetInt(Persistence::SessionKey, previous + 1);
  if (previous == 0) StoreFirstSession();
  engine::StoredSettings::Save();
}

void UserData::StoreFirstSession() {
  // The first time stored is kept; overwriting it would restart the days counted since install.
  if (engine::StoredSettings::HasKey(Persistence::PlayerCreationTimeKey)) return;
  engine::StoredSettings::SetString(Persistence::PlayerCreationTimeKey,
                                    std::to_string(UtcNow().Ticks()));
}

// Answers 1 before any session has started, and 1 again during the first, because StartSession
// counts up from 0.
int UserData::GetSessionCount() { return engine::StoredSettings::GetInt(Persistence::SessionKey, 1); }

// Gives whole days: one second short of three days is 2. With no stored time, or one that is not a
// number, the answer is 0.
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
  // The ordered type keeps keys as inserted; plain nlohmann::json would sort them by name.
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

// All or nothing: one unreadable field discards the fields that were read. An empty text and
// "FAIL" give the failed record without a log entry.
UserData UserData::Build(const std::string& text) {
  UserData failed;
  failed.requestFailed = true;
  if (text.empty() || text == "FAIL") return failed;
  UserData record;
  const auto json = ParseObject(text);
  if (json && ReadFields(*json, record).empty()) return record;
  LogManager::LogError("Error building APIResponse from json\ntype: UserData\nJSON: " + text);
  return failed;
}

// For {"credits":-5,"level":3} the record has credits 0 and level 3, and unread holds only
// "credits". Entries the caller had in unread are dropped.
UserData UserData::Salvage(const std::string& text, std::vector<std::string>& unread) {
  UserData record;
  unread.clear();
  if (const auto json = ParseObject(text)) {
    unread = ReadFields(*json, record);
  } else {
    // Nothing was read; the balance and whose it is are what a recovery needs to know.
    unread = {"credits", "kwid"};
  }
  // The text may itself carry requestFailed as true, which ReadFields would have copied in.
  record.requestFailed = false;
  return record;
}
