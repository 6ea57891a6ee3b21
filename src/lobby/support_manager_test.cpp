/*
 * Exercises the support awards and the mail links through the real settings, dialog and
 * remote-configuration classes. An award case publishes a remote document, runs a check, steps the
 * engine so that dialogs can open and close, then compares the award dialogs on screen, the stored
 * list of granted keys and the coin balance. The mail cases look for expected text in a built body
 * or link, or read back what the recording URL opener was handed. The services keep static state,
 * so the award fixture resets them around each case, while the mail cases do their own resetting
 * in the test body.
 */
#include "lobby/support_manager.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "economy/stored_string_array.h"
#include "economy/support_award_dialog.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/formats.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "platform/remote_config_service.h"
#include "platform/url_opener.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

class SupportAwardsTest : public ::testing::Test {
protected:
  // The resets come first, so that the dialog object, its template and the user id set below them
  // are what the case starts with.
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine::Reset();
    engine::StoredSettings::UseInMemory();
    ResetServices();
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<SupportAwardDialog>();
    // The published documents list awards by player id, and this is the id whose entries count;
    // those under "p2" must pay nothing.
    engine::StoredSettings::SetString("user_id", "p1");
  }
  void TearDown() override {
    engine::Engine::Reset();
    ResetServices();
    // The console switch is static, so it is turned back on for the tests that run after this
    // fixture.
    engine::Log::SetConsoleEnabled(true);
  }
  static void ResetServices() {
    DialogSystem::ResetForTests();
    RemoteConfigManager::ResetForTests();
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
    CreditManager::ResetForTests();
  }
  static void Step(int frames) {
    // At 1/60 s a frame, the 5 frames the cases use to let a dialog appear are about 83 ms, and
    // the 30 they use for a close and the next push are half a second.
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  }
  // The awards as the service delivers them: read out of the whole remote document.
  static void Publish(const std::string& awards) {
    // The awards are spliced in unquoted, so they arrive as an object nested in the document
    // rather than as a string.
    const auto document = platform::ParseRemoteDocument(R"({"motd": "hi", "user_support_awards": )" + awards + "}");
    ASSERT_TRUE(document);
    RemoteConfigManager::SetActivatedValues(*document);
  }
  static std::size_t AwardDialogs() {
    std::size_t count = 0;
    // The cast gives null for other kinds of dialog, so each one adds 0 or 1 and only award
    // dialogs are counted.
    for (Dialog* dialog : DialogSystem::ActiveDialogs()) count += dynamic_cast<SupportAwardDialog*>(dialog) != nullptr;
    return count;
  }
};

TEST_F(SupportAwardsTest, EachAwardOfThePlayerIsPaidWhenFoundAndShownOnceInItsListedOrder) {
  // "b" is listed before "a", so paying in sorted key order would fail here. The two amounts also
  // cover both accepted forms, the text "5000" and the number 7, which gives the totals 5000 and
  // then 5007.
  Publish(R"({"p2": {"x": {"amount": 9}}, "p1": {"b": {"amount": "5000"}, "a": {"amount": 7, "message": "Sorry!"}}})");
  const std::int64_t before = CreditManager::Credits();
  SupportManager::CheckSupportAwards();
  Step(5);
  ASSERT_EQ(AwardDialogs(), 1u);
  EXPECT_EQ(StoredStringArray::Get(SupportManager::CompletedKey), std::vector<std::string>{"b"});
  EXPECT_EQ(CreditManager::Credits(), before + 5000) << "paid before the dialog shows";
  auto* first = DialogSystem::Find<SupportAwardDialog>();
  first->Accept();
  // A second press with no frame in between, as a quick double tap gives.
  first->Accept();
  EXPECT_EQ(CreditManager::Credits(), before + 5000) << "accepting only closes";
  // The next award waits for the first dialog to close rather than being dropped as a duplicate.
  Step(30);
  ASSERT_EQ(AwardDialogs(), 1u);
  EXPECT_EQ(StoredStringArray::Get(SupportManager::CompletedKey), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(CreditManager::Credits(), before + 5007);
  // Closed without an accept: paid once all the same.
  DialogSystem::Find<SupportAwardDialog>()->Close();
  Step(30);
  // With both keys recorded, a fresh check finds nothing left to grant, so no dialog, key or coin
  // may be added.
  SupportManager::CheckSupportAwards();
  Step(5);
  EXPECT_EQ(AwardDialogs(), 0u);
  EXPECT_EQ(StoredStringArray::Get(SupportManager::CompletedKey), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(CreditManager::Credits(), before + 5007);
}

TEST_F(SupportAwardsTest, ANullAwardStopsTheCheckAtItsPlaceInTheDocument) {
  // The keys run z, m, a: a check that sorted them would meet "a" first and pay 10 instead of 30.
  Publish(R"({"p1": {"z": {"amount": 30}, "m": null, "a": {"amount": 10}}})");
  const std::int64_t before = CreditManager::Credits();
  SupportManager::CheckSupportAwards();
  Step(5);
  ASSERT_EQ(AwardDialogs(), 1u);
  // Closing this dialog starts the next check, which passes the recorded "z", meets the null "m"
  // and stops there, leaving the 10 coins of "a" unpaid.
  DialogSystem::Find<SupportAwardDialog>()->Accept();
  Step(30);
  EXPECT_EQ(AwardDialogs(), 0u) << "the null entry holds back the award after it";
  EXPECT_EQ(StoredStringArray::Get(SupportManager::CompletedKey), std::vector<std::string>{"z"});
  EXPECT_EQ(CreditManager::Credits(), before + 30);
}

TEST_F(SupportAwardsTest, NoAwardsForAnotherPlayerOrAnUnreadableList) {
  for (const char* list : {R"({"p2": {"x": {"amount": 9}}})", "not json", R"({"p1": null})"}) {
    // Set directly rather than through Publish, because "not json" inside a whole document would
    // keep that document from parsing.
    RemoteConfigManager::SetActivatedValues({{"user_support_awards", list}});
    SupportManager::CheckSupportAwards();
  }
  Step(5);
  EXPECT_EQ(AwardDialogs(), 0u);
  // The key must be absent, not merely empty: a check that grants nothing writes nothing.
  EXPECT_FALSE(engine::StoredSettings::HasKey(SupportManager::CompletedKey));
}

// An amount that is not a whole number of 0 or more would take coins or pay a guess: each one is
// refused with a log line, never paid, and the awards after it still are.
TEST_F(SupportAwardsTest, AnAwardThatCannotBeRecordedOrHasNoWholeAmountIsSkippedAndTheNextPaid) {
  // The amount under this 300-character key is a valid 5, so it is the key alone that gets the
  // award passed over. It is not in the list below, whose log lines are checked by name.
  const std::string longKey(300, 'k');
  // The reasons differ: below zero, a fraction, a decimal point even on a whole value (40.0),
  // words, or too large. The "big" amount is 2^64 - 1, while a signed 64-bit balance ends at 2^63
  // - 1.
  const char* refused[] = {"minus", "minusOne", "huge", "half", "wholeFloat", "text", "negativeText", "big"};
  Publish(R"({"p1": {")" + longKey + R"(": {"amount": 5},
      "minus": {"amount": -5000}, "minusOne": {"amount": -1}, "huge": {"amount": 1e300},
      "half": {"amount": 0.5}, "wholeFloat": {"amount": 40.0}, "text": {"amount": "lots"},
      "negativeText": {"amount": "-5000"}, "big": {"amount": 18446744073709551615},
      "ok": {"amount": 40}}})");
  const std::int64_t before = CreditManager::Credits();
  engine::LogCapture log;
  // One check has to get past all nine unusable entries to reach "ok"; unlike a null entry, a
  // refused one does not end the walk.
  SupportManager::CheckSupportAwards();
  Step(5);
  EXPECT_EQ(AwardDialogs(), 1u);
  EXPECT_EQ(StoredStringArray::Get(SupportManager::CompletedKey), std::vector<std::string>{"ok"});
  EXPECT_EQ(CreditManager::Credits(), before + 40);
  // The " (" after the key closes the name, so the line for "minusOne" cannot pass for the one
  // about "minus".
  for (const char* key : refused)
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("skipped: ") + key + " (")) << key;
}

TEST(SupportEmailTest, AGuestsMailCarriesEveryLineInOrder) {
  engine::StoredSettings::UseInMemory();
  Persistence::ResetForTests();
  FederatedUserSystem::ResetForTests();
  engine::StoredSettings::SetString("user_id", "p1");
  // Stored without grouping; the body must show it as 12,345.
  engine::StoredSettings::SetInt("lastWheelWin", 12345);
  const std::string body = SupportManager::SupportEmailBody(SupportManager::SupportReport);
  // Each piece is fixed text that stops where a varying value begins, so the version, device model
  // and the like are not compared.
  const std::string lines[] = {
      "<type description here>\r\n\nBundle: " + AppConstants::AppName() + "\nVersion: ",
      "Platform: ", "Store: Google\nDevice Model: ", "\nOperating System: ", "\nVendor ID: ",
      "\nInstall Date: ", "\n" + std::string(64, '-') + "\nUser ID: p1\nLogin Type: None\nKWID: Guest\nSession: ",
      "\nLast Wheel Win: 12,345\nDaily Streak: ", "\nVIP: ", "\nXP: ", "\nLoaded Game: ", "\nDenom: ",
      "\nLast Purchase: Unknown\nIs Payer: False\nT: error error"};
  std::size_t at = 0;
  for (const std::string& line : lines) {
    // Searching from the end of the previous match is what checks the order: a piece that stands
    // before its predecessor is not found.
    const std::size_t found = body.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\nin:\n" << body;
    at = found + line.size();
  }
  EXPECT_EQ(at, body.size()) << "the terms line ends the body";
  const std::string link = SupportManager::SupportEmailLink(body, SupportManager::SupportSubject);
  EXPECT_NE(link.find("?subject=Support&body="), std::string::npos);
  EXPECT_NE(link.find("KWID%3A%20Guest"), std::string::npos);
  EXPECT_NE(link.find("T%3A%20error%20error"), std::string::npos);
  // The plus sign is refused too, since a space has to be written as %20.
  EXPECT_EQ(link.find_first_of(" +\r\n"), std::string::npos);
}

// Installed three days and an hour ago: the mail names the local date and time three whole days
// back, on either side of local midnight at both ends of the zones.
TEST(SupportEmailTest, TheInstallDateIsTheLocalDateWholeDaysBack) {
  using namespace std::chrono;
  engine::StoredSettings::UseInMemory();
  Persistence::ResetForTests();
  FederatedUserSystem::ResetForTests();
  // Local wall-clock readings, one second before midnight and midnight itself, with the text
  // expected three days earlier.
  const std::pair<sys_seconds, const char*> localNows[] = {
      {sys_days{year{2026} / 3 / 4} + 23h + 59min + 59s, "3/1/2026 11:59:59 PM"},
      {sys_days{year{2026} / 3 / 5}, "3/2/2026 12:00:00 AM"},
  };
  // These offsets move the UTC date to either side of the local one. Midnight on 5 March is 10:00
  // on 4 March in UTC at +14, so a date taken from UTC would be a day off.
  for (const auto offset : {14h, -11h}) {
    engine::Clock::SetLocalOffset(offset);
    for (const auto& [localNow, shown] : localNows) {
      // The clock is fixed in UTC, so the offset is taken off the local reading.
      engine::Clock::SetFixed(localNow - offset);
      // These 73 hours hold three whole days. The mail takes those days off the current local
      // time, so the leftover hour does not show in the expected text.
      const auto installed = engine::DateTime::UtcNow() - engine::TimeSpan::FromHours(3 * 24 + 1);
      engine::StoredSettings::SetString(Persistence::PlayerCreationTimeKey, std::to_string(installed.Ticks()));
      const std::string body = SupportManager::SupportEmailBody(SupportManager::SupportReport);
      EXPECT_NE(body.find(std::string("\nInstall Date: ") + shown + "\n"), std::string::npos)
          << "offset " << offset.count() << " h:\n" << body;
    }
  }
  engine::Clock::Reset();
}

TEST(SupportEmailTest, TheShareMailHasNoRecipientAndCarriesTheInviteLink) {
  platform::UrlOpener::ResetForTests();
  SupportManager::SendShareEmail();
  // A reference cast throws std::bad_cast if the current opener is not the recording one.
  const auto& opened = dynamic_cast<platform::RecordingUrlOpener&>(platform::UrlOpener::Current()).opened;
  ASSERT_EQ(opened.size(), 1u);
  // Nothing stands between "mailto:" and "?", which is the empty recipient. Message and link are
  // joined before escaping, so the space between them becomes %20 as well.
  EXPECT_EQ(opened[0], "mailto:?subject=" + SupportManager::MyEscapeURL(AppConstants::ShareEmailTitle()) + "&body=" +
                           SupportManager::MyEscapeURL(AppConstants::ShareEmailMessage() + " " +
                                                       AppConstants::AttributionLinkURL()));
  EXPECT_EQ(opened[0].find(' '), std::string::npos);
  platform::UrlOpener::ResetForTests();
}

TEST(SupportEmailTest, TitleAndReportAreEscapedSoTheyCannotAddFieldsToTheLink) {
  engine::StoredSettings::UseInMemory();
  platform::UrlOpener::ResetForTests();
  const std::string link = SupportManager::SupportEmailLink("Hi & bye\r\nBcc: x@y", "A?B=C #1");
  // Searching backwards from position 0 can match only at the very start, so this is a prefix test
  // and leaves whatever follows the report open.
  EXPECT_EQ(link.rfind("mailto:" + AppConstants::SupportEmail() + "?subject=A%3FB%3DC%20%231&body=Hi%20%26%20bye%0D%0ABcc%3A%20x%40y", 0),
            0u);
  EXPECT_EQ(link.find_first_of(" \r\n"), std::string::npos);
  // One query: the escaped parts hold no further separators.
  EXPECT_EQ(std::count(link.begin(), link.end(), '?'), 1);
  // The one left is the separator before "body="; the one in the report has become %26.
  EXPECT_EQ(std::count(link.begin(), link.end(), '&'), 1);
  SupportManager::SendSupportEmail("report", "title");
  const auto& opened = dynamic_cast<platform::RecordingUrlOpener&>(platform::UrlOpener::Current()).opened;
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("?subject=title&body=report"), std::string::npos);
  platform::UrlOpener::ResetForTests();
}

}  // namespace
