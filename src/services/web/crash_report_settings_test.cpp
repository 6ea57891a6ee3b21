/*
 * Checks the entries against a recording crash reporter, with settings kept in memory. The state
 * involved is static, so the fixture resets it before and after a test.
 */
#include "services/web/crash_report_settings.h"

#include <gtest/gtest.h>

#include "engine/stored_settings.h"
#include "platform/crash_reporter.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"

namespace {

class CrashReportSettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::StoredSettings::UseInMemory();
    Reset();
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    CrashReportSettings::ResetForTests();
    platform::CrashReporter::ResetForTests();
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
  }
  static const std::map<std::string, std::string>& Metadata() {
    // The cast is valid only while the current reporter is the recording one, as it is in these
    // tests after the reset.
    return static_cast<platform::RecordingCrashReporter&>(platform::CrashReporter::Current()).metadata;
  }
};

TEST_F(CrashReportSettingsTest, InitWritesThePlayerAndFollowsSignInChanges) {
  // Stored ahead of Init, which reads the user id straight away.
  engine::StoredSettings::SetString(Persistence::UserIdKey, "8812");
  CrashReportSettings::Init();
  EXPECT_EQ(static_cast<platform::RecordingCrashReporter&>(platform::CrashReporter::Current()).logBufferLines, 30);
  EXPECT_EQ(Metadata().at("kw_user_id"), "8812");
  EXPECT_EQ(Metadata().at("is_logged_in"), "False");
  // No sign-in coordinator runs here, so no service is listed.
  EXPECT_EQ(Metadata().at("active_auth_services"), "");

  UserData record = FederatedUserSystem::GetUser();
  record.kwid = 8812;
  Persistence::SetUserDetails(record);
  Persistence::SetLoginToken(std::string("token"));
  // Raised after the record and the token are stored: the handler reads the state at that moment,
  // so raising it earlier would write "False" again.
  FederatedUserSystem::OnLoginStateChange().Raise();
  EXPECT_EQ(Metadata().at("is_logged_in"), "True");
}

TEST_F(CrashReportSettingsTest, GameOriginAndDailyBonusEntries) {
  CrashReportSettings::SetGame(Game::SinglePlay);
  CrashReportSettings::SetSessionOrigin(EngineConfig::SessionOriginType::RemoteNotification);
  CrashReportSettings::SetDailyBonusWin(25000, 3);
  EXPECT_EQ(Metadata().at("last_game"), "SinglePlay");
  EXPECT_EQ(Metadata().at("session_origin"), "RemoteNotification");
  // Numbers arrive as plain decimal text, so 25000 is compared as "25000".
  EXPECT_EQ(Metadata().at("daily_bonus_win"), "25000");
  EXPECT_EQ(Metadata().at("daily_bonus_streak"), "3");
}

}  // namespace
