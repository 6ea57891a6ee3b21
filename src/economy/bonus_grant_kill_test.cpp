// A grant and the mark that stops its repeat commit together: a process killed at any moment
// leaves both or neither, so the next run neither pays twice nor loses a paid grant.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "economy/bonus_campaign_manager.h"
#include "economy/bonus_clock_test_fixture.h"
#include "economy/award_messages.h"
#include "economy/bonus_reward_manager.h"
#include "economy/hourly_bonus_button_interface.h"
#include "economy/stored_string_array.h"
#include "economy/timer_utils.h"
#include "engine/engine.h"
#include "engine/kill_while_writing.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"

namespace fs = std::filesystem;
using engine::StoredSettings;

namespace {

// Each test lets a child process grant repeatedly until it is killed, then reopens the file and
// compares the coin balance with the number of grants that the stored marks prove. The kill may
// land at any point, so the tests compute the expected count from the file instead of fixing it.
class BonusGrantKillTest : public BonusClockTest {
protected:
  void SetUp() override {
    BonusClockTest::SetUp();
    engine::Log::SetConsoleEnabled(false);
    // The process id in the name keeps test processes running side by side off each other's file.
    file_ = fs::temp_directory_path() / ("bonus_kill_" + std::to_string(getpid()) + ".db");
    RemoveFiles();
    // The opener drops every message, so grants that would show one need no dialog system.
    AwardMessages::SetOpenerForTests([](const std::string&, const std::string&, std::function<void()>) {});
  }
  void TearDown() override {
    // The settings leave the file before it is deleted.
    StoredSettings::UseInMemory();
    RemoveFiles();
    AwardMessages::ResetForTests();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(true);
    BonusClockTest::TearDown();
  }
  void RemoveFiles() {
    // The database may leave write-ahead, shared-memory and backup files beside it; a leftover
    // could bring an earlier run's data into this one. Removing a file that does not exist is no
    // error.
    for (const char* suffix : {"", "-wal", "-shm", ".last-good"}) fs::remove(file_.string() + suffix);
  }

  // Runs grant(i) for i = 0, 1, ... in a child process over the file and kills it mid-way;
  // true when the child was killed after its first grant.
  bool KillWhileGranting(const std::function<void()>& setUp, const std::function<void(int)>& grant) {
    return engine::KillWhileWriting(file_, setUp, grant);
  }

  // The next run's view of the file.
  void Restart() {
    // Opening the file alone is not enough: the persistence and user classes are reset too, so
    // that the checks do not rest on what this process held before.
    StoredSettings::OpenAt(file_);
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
  }

  fs::path file_;
};

TEST_F(BonusGrantKillTest, DailyPaymentAndNextWindow) {
  ASSERT_TRUE(KillWhileGranting([] {}, [](int day) {
    // Every pass is one day later at 10:00 and pays a single coin, so the balance counts the paid
    // days. The reset at the end makes the next pass start from the stored state, as a new run
    // would.
    engine::Clock::SetFixed(Utc(1, 10) + std::chrono::days(day));
    DailyBonusSystem::CheckBonusValidity();
    if (DailyBonusSystem::AwardBonus()) DailyBonusSystem::AwardAndAdvance(1);
    DailyBonusSystem::ResetForTests();
  }));
  Restart();
  const int nextWindow = StoredSettings::GetInt(DailyBonusSystem::StartTimeKey);
  // The first payment moves the next window to 2 January 08:00, which gives 0 + 1 = 1 paid day; a
  // window on 4 January 08:00 gives 2 + 1 = 3.
  const auto paidDays = (TimerUtils::ToDateTimeFromUnix(nextWindow) - Utc(2, 8)) / std::chrono::days(1) + 1;
  EXPECT_GT(paidDays, 0);
  EXPECT_EQ(CreditManager::Credits(), paidDays);
}

TEST_F(BonusGrantKillTest, HourlyClaimAndNextInterval) {
  const int interval = AppConstants::HourlyBonusInterval();
  const int award = HourlyBonusButtonInterface::HourlyBonusAward();
  // With an award of 0 the final comparison would hold for any number of claims and prove nothing.
  ASSERT_GT(award, 0);
  ASSERT_TRUE(KillWhileGranting(
      [] {
        engine::Engine::Reset();
        engine::Clock::SetFixed(Utc(1, 0));
        engine::CreateObject("Clock").AddComponent<HourlyBonusSystem>();
        auto& button = engine::CreateObject("Button").AddComponent<HourlyBonusButtonInterface>();
        button.claimButtonAddsCredits = true;
        // One frame lets the new components start before the first press.
        engine::Engine::Instance().Step(0.02f);
      },
      [interval](int) {
        // The clock moves a full interval before each press, so the bonus is due again every time.
        engine::Clock::Advance(std::chrono::seconds(interval));
        engine::SceneManager::Instance().FindObject("Button")->GetComponent<HourlyBonusButtonInterface>()->ClaimButtonPressed();
      }));
  Restart();
  const auto validFrom = TimerUtils::ToDateTimeFromUnix(StoredSettings::GetInt(HourlyBonusSystem::UnixTimestampKey));
  // The interval before the first claim is taken off: with 3600 seconds, a stored 04:00 means 4 -
  // 1 = 3 claims.
  const auto claims = (validFrom - Utc(1, 0)) / std::chrono::seconds(interval) - 1;
  EXPECT_GT(claims, 0);
  EXPECT_EQ(CreditManager::Credits(), claims * award);
}

TEST_F(BonusGrantKillTest, BonusLinkAndItsClaimedMark) {
  ASSERT_TRUE(KillWhileGranting(
      [] {
        std::string rewards = R"({"rewards": [)";
        // Thousands of one-coin rewards keep the child busy until the kill, and the balance then
        // equals the number of rewards paid. If it does get through them all, the modulo starts
        // over with ids already marked, which pay nothing.
        for (int i = 0; i < 5000; ++i)
          rewards += (i ? "," : "") + std::string(R"({"id": "b)") + std::to_string(i) + R"(", "coins": 1, "expiry": 4000000000})";
        RemoteConfigManager::SetActivatedValues({{BonusRewardManager::RemoteKey, rewards + "]}"}});
      },
      [](int i) { BonusRewardManager::Verify("b" + std::to_string(i % 5000)); }));
  Restart();
  // Ids are granted in order from b0, so the first missing key is also the number of marks.
  int marks = 0;
  while (StoredSettings::HasKey(BonusRewardManager::GetPrefKey("b" + std::to_string(marks)))) ++marks;
  EXPECT_GT(marks, 0);
  EXPECT_EQ(CreditManager::Credits(), marks);
}

TEST_F(BonusGrantKillTest, CampaignAndItsClaimedList) {
  ASSERT_TRUE(KillWhileGranting(
      [] {
        std::string awards = "{";
        // Builds entries such as "c0": {"amount": 1}, so each claimed id is worth exactly one
        // coin.
        for (int i = 0; i < 3000; ++i) awards += (i ? "," : "") + std::string("\"c") + std::to_string(i) + R"(": {"amount": 1})";
        RemoteConfigManager::SetActivatedValues({{BonusCampaignManager::RemoteKey, awards + "}"}});
      },
      [](int i) { BonusCampaignManager::ProcessBonusCampaign("c" + std::to_string(i % 3000)); }));
  Restart();
  const auto claimed = StoredStringArray::Get(BonusCampaignManager::CompletedKey);
  EXPECT_FALSE(claimed.empty());
  // A coin without its list entry, or an entry without its coin, would make these two differ.
  EXPECT_EQ(CreditManager::Credits(), static_cast<std::int64_t>(claimed.size()));
}

}  // namespace
