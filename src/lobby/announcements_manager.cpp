/*
 * Holds the latest announcement record from remote configuration and decides when the lobby opens
 * it in a dialog. A config fetch parses the JSON through the from_json overloads and stores the
 * result; the start-up routine and the daily bonus event then both go through Show, which applies
 * ShouldShow unless the caller skips it. The routine waits on flags that the event handlers set,
 * so it tests them again after its last wait. The last seen timestamp is only read here.
 */
#include "lobby/announcements_manager.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "economy/daily_bonus_controller.h"
#include "economy/daily_bonus_system.h"
#include "engine/routine.h"
#include "engine/stored_settings.h"
#include "lobby/announcements_dialog.h"
#include "lobby/game_menu.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "shell/loading.h"

namespace {

constexpr int kFirstSessionWithAnnouncements = 2;

// The record, or none; a record that cannot be read is none too (the reader logs it).
struct StoredAnnouncement {
  // The wrapper lets the fallback {} mean no record; a plain AnnouncementData fallback would look
  // like a real one with timestamp 0.
  std::optional<AnnouncementData> record;
};

void from_json(const nlohmann::json& json, StoredAnnouncement& stored) { stored.record = json.get<AnnouncementData>(); }

// Tests the range in the number's own signedness before narrowing, because get<std::int32_t>()
// converts without a range check: 2147483648 has to throw here or it would come out as a different
// number. A float such as 1.0 is refused too.
std::int32_t Int32(const nlohmann::json& json) {
  const bool fits = json.is_number_integer() && (json.is_number_unsigned()
                                                     ? json.get<std::uint64_t>() <= INT32_MAX
                                                     : json.get<std::int64_t>() >= INT32_MIN &&
                                                           json.get<std::int64_t>() <= INT32_MAX);
  if (!fits) throw nlohmann::json::type_error::create(302, "the timestamp is not a 32-bit integer", &json);
  return json.get<std::int32_t>();
}

// A missing key and an explicit null both give an empty string; a value of another type throws
// from get.
std::string TextOrEmpty(const nlohmann::json& json, const char* key) {
  const auto found = json.find(key);
  return found == json.end() || found->is_null() ? std::string() : found->get<std::string>();
}

}  // namespace

void from_json(const nlohmann::json& json, AnnouncementContent& content) {
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "an announcement item is not an object", &json);
  content.iconType = TextOrEmpty(json, "iconType");
  content.description = TextOrEmpty(json, "description");
}

void from_json(const nlohmann::json& json, AnnouncementData& data) {
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "an announcement is not an object", &json);
  // A missing or null timestamp leaves 0, which ShouldShow can't find newer than an unset seen
  // value of 0.
  if (const auto timestamp = json.find("timestamp"); timestamp != json.end() && !timestamp->is_null())
    data.timestamp = Int32(*timestamp);
  // An empty array gives an engaged but empty vector, unlike a missing or null list. One malformed
  // item throws and so rejects the whole record.
  if (const auto contents = json.find("contents"); contents != json.end() && !contents->is_null())
    data.contents = contents->get<std::vector<AnnouncementContent>>();
}

void AnnouncementsManager::ShowAnnouncement(bool skipCheck) {
  if (instance_) instance_->Show(skipCheck);
}

void AnnouncementsManager::Awake() { instance_ = this; }

void AnnouncementsManager::OnEnable() {
  fetched_ = RemoteConfigManager::OnConfigFetched().Subscribe([this] { OnConfigFetched(); });
  // The daily bonus's own showing, once its dialogs are done.
  afterBonus_ = DailyBonusController::OnPostBonusDialogs().Subscribe([this] {
    // Set even if ShouldShow then declines, so ShowOnStartUp does not try a second time.
    shownAfterBonus_ = true;
    ShowAnnouncement(false);
  });
}

void AnnouncementsManager::OnDisable() {
  fetched_.Reset();
  afterBonus_.Reset();
}

void AnnouncementsManager::Start() { StartRoutine(ShowOnStartUp(), "ShowOnStartUp"); }

void AnnouncementsManager::OnDestroy() {
  // A newer manager may already have replaced instance_ in its own Awake, and must not be cleared
  // by the old one going away.
  if (instance_ == this) instance_ = nullptr;
}

void AnnouncementsManager::OnConfigFetched() {
  // A fetch without a readable record replaces an earlier one with none. The flag is set either
  // way, which releases the wait in ShowOnStartUp.
  announcementData = RemoteConfigManager::TryToGetAndConvertJSON<StoredAnnouncement>(kRemoteKey, {}).record;
  remoteConfigFetched = true;
}

bool AnnouncementsManager::ShouldShow() const {
  if (!RemoteConfigManager::GetFeatureEnabled(kFeature, false)) return false;
  if (engine::StoredSettings::GetInt(std::string(AppConstants::SettingsKeys::sessionKey), 0) <
      kFirstSessionWithAnnouncements)
    return false;
  if (!announcementData) return false;
  // The comparison is strict: with 100 seen, a record stamped 100 stays closed and one stamped 101
  // opens.
  const int seen = engine::StoredSettings::GetInt(std::string(AppConstants::SettingsKeys::LastAnnouncementTimestamp), 0);
  return seen < announcementData->timestamp;
}

void AnnouncementsManager::Show(bool skipCheck) const {
  if (!skipCheck && !ShouldShow()) return;
  // The lambda captures a copy, so a fetch that replaces announcementData before it runs does not
  // change what this dialog is given. The record can be none only with skipCheck, and SetData then
  // receives null.
  DialogSystem::Push<AnnouncementsDialog>(DialogSystem::OpenMethod::Queue,
                                          [record = announcementData, skipCheck](AnnouncementsDialog& dialog) {
                                            dialog.SetData(record ? &*record : nullptr, skipCheck);
                                          });
}

engine::Routine AnnouncementsManager::ShowOnStartUp() {
  co_await RemoteConfigManager::WaitUntilReady();
  co_await engine::Until([this] { return remoteConfigFetched; });
  // The lobby loads once the daily bonus has read its clock, so by then a bonus due today is
  // known; it shows the news itself, after its own dialogs. A wheel already spinning has moved the
  // bonus clock on, so the showing flag counts too.
  co_await engine::Until([] { return GameMenu::Instance() != nullptr; });
  // From the second session on the start-up reads the bonus clock first; wait for it.
  co_await engine::Until([] {
    return DailyBonusSystem::Initialized() ||
           engine::StoredSettings::GetInt(std::string(AppConstants::SettingsKeys::sessionKey), 0) <
               kFirstSessionWithAnnouncements;
  });
  // Tested after the waits, since any of these may have changed while the routine was suspended.
  if (shownAfterBonus_ || Loading::IsShowingDailyBonus() || DailyBonusSystem::IsBonusReady()) co_return;
  Show(false);
}
