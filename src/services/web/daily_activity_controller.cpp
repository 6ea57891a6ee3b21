/*
 * Start and each return from the background lead to PostDailyActivityLog, which stops if today's
 * date is already stored or nobody is signed in. The reply handler stores the date only when the
 * service reports success, so a failed ping leaves the way open for the next return.
 */
#include "services/web/daily_activity_controller.h"

#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "services/web/api_endpoints.h"
#include "services/web/api_requests.h"
#include "services/web/api_response.h"
#include "services/web/federated_user_system.h"
#include "services/web/network_request.h"
#include "services/web/persistence.h"
#include "shell/date_time_helper_methods.h"
#include "shell/log_manager.h"

namespace {

engine::DateTime LocalToday() {
  const auto now = engine::DateTime::FromSystemTime(engine::Clock::LocalNow());
  // The clock's value is already local; tagging its ticks as Local keeps a later conversion from
  // adding the offset again. Date() then drops the time of day.
  return engine::DateTime::FromTicks(now.Ticks(), engine::DateTimeKind::Local).Date();
}

bool PostedToday() {
  if (!engine::StoredSettings::HasKey(DailyActivityController::PostDateKey)) return false;
  engine::DateTime posted =
      DateTimeHelperMethods::ParseSaveString(engine::StoredSettings::GetString(DailyActivityController::PostDateKey));
  // A saved time of another kind is moved to local time before the days are compared: 23:30 UTC on
  // 3 March is 01:30 on 4 March at two hours ahead, so it counts for the 4th.
  if (posted.Kind() != engine::DateTimeKind::Local) posted = posted.ToLocalTime();
  return posted.Date().Ticks() == LocalToday().Ticks();
}

}  // namespace

// The start-up sign-in may replace the stored token or sign the player out: ping after it.
void DailyActivityController::Start() {
  Object().DontDestroyOnLoad();
  FederatedUserSystem::CallWhenInitialised(&DailyActivityController::PostDailyActivityLog);
}

void DailyActivityController::OnApplicationPause(bool paused) {
  if (!paused) PostDailyActivityLog();
}

void DailyActivityController::PostDailyActivityLog() {
  if (PostedToday()) return;
  if (!FederatedUserSystem::IsSignedIn()) return;
  DailyActivityRequest request;
  request.kwid = Persistence::UserDetails().kwid;
  request.token = Persistence::LoginToken();
  NetworkRequest::SendPostRequest(APIEndpoints::GetUrl(APIEndpoints::DailyActivity()), request, OnDailyActivityRecorded);
}

void DailyActivityController::OnDailyActivityRecorded(const std::string& reply) {
  const auto response = APIResponse::Build<SuccessValidationResponse>(reply);
  LogManager::Log(std::string("Daily Activity Recorded: ") + (response.success ? "True" : "False"));
  if (!response.success) return;
  engine::StoredSettings::SetString(PostDateKey, DateTimeHelperMethods::ToSaveString(LocalToday()));
  engine::StoredSettings::Save();
}
