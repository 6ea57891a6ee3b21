/*
 * Writes text entries to the current crash reporter. Init subscribes to sign-in changes, and each
 * change rewrites the three player entries together, so they describe the same moment; the
 * remaining setters write when called.
 */
#include "services/web/crash_report_settings.h"

#include <optional>
#include <string>

#include "engine/event.h"
#include "platform/crash_reporter.h"
#include "services/web/federated_user_system.h"

namespace {

constexpr int kLogBufferLines = 30;

// Holds the subscription beyond Init, since dropping it would end the updates. A second Init
// replaces the held one, leaving a single listener.
std::optional<engine::Subscription>& LoginSubscription() {
  static std::optional<engine::Subscription> subscription;
  return subscription;
}

void Set(const std::string& key, const std::string& value) { platform::CrashReporter::Current().SetMetadata(key, value); }

}  // namespace

void CrashReportSettings::Init() {
  platform::CrashReporter::Current().SetLogBufferLines(kLogBufferLines);
  LoginSubscription() = FederatedUserSystem::OnLoginStateChange().Subscribe([] { SetCrashReportSettings(); });
  // The event tells of later changes, so the present state is written here once.
  SetCrashReportSettings();
}

void CrashReportSettings::SetCrashReportSettings() {
  Set("kw_user_id", UserData::GetUserId());
  Set("is_logged_in", FederatedUserSystem::IsSignedIn() ? "True" : "False");
  Set("active_auth_services", FederatedUserSystem::GetSignedInProvidersString());
}

void CrashReportSettings::SetGame(Game game) { Set("last_game", std::string(GameName(game))); }

void CrashReportSettings::SetSessionOrigin(EngineConfig::SessionOriginType origin) {
  Set("session_origin", EngineConfig::SessionOriginName(origin));
}

void CrashReportSettings::SetDailyBonusWin(std::int32_t win, std::int32_t dayStreak) {
  Set("daily_bonus_win", std::to_string(win));
  Set("daily_bonus_streak", std::to_string(dayStreak));
}

void CrashReportSettings::ResetForTests() { LoginSubscription().reset(); }
