/*
 * Checks how contest entries are granted, spent, bought and stored, using in-memory settings and a
 * clock the tests move by hand. The code under test keeps its state in statics, so the fixture
 * resets everything before and after each test. Contests arrive either through the controller's
 * event, which needs Init first, or by calling OnContestChange directly.
 */
#include "lobby/service_hooks.h"
#include "services/gameserver/contest_entries.h"

#include <gtest/gtest.h>

#include <chrono>

#include "economy/credit_manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "services/gameserver/contest_controller.h"

namespace {

using engine::StoredSettings;
using std::chrono::hours;

// Fills only the members the entry code reads. The default price of 1000 and 3 entries a day are
// what the sums in the tests rest on.
ContestData Contest(const std::string& id, int perDay = 3, int price = 1000) {
  ContestData contest;
  contest.id = id;
  contest.numEntriesPerDay = perDay;
  contest.contestEntryPrice = price;
  return contest;
}

class ContestEntriesTest : public ::testing::Test {
protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    StoredSettings::UseInMemory();
    engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 12 / 29});
    ContestEntries::ResetForTests();
    ContestEntryController::ResetForTests();
    ContestController::ResetForTests();
    ConnectServiceHooks();
  }
  // Gives -1 when there is no record, which keeps that apart from a record with 0 entries left.
  static int Entries() { return ContestEntries::GetCurrent() ? ContestEntries::GetCurrent()->NumEntries : -1; }
};

TEST_F(ContestEntriesTest, DailyGrantFollowsARollingDayAndKeepsWhatIsLeft) {
  ContestEntryController::Init();
  ContestEntryController::Init();
  int announced = 0;
  auto counting = ContestEntries::OnCurrentEntriesChanged().Subscribe([&](const ContestEntries&) { ++announced; });

  ContestController::OnContestDataChange().Raise(Contest("weekly"));
  EXPECT_EQ(Entries(), 3);
  EXPECT_EQ(announced, 1) << "one handler however often the controller wakes";

  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ContestEntryController::DeductContestEntry());
  EXPECT_FALSE(ContestEntryController::DeductContestEntry());
  engine::Clock::Advance(hours(23));
  ContestEntryController::CheckContestEntries();
  EXPECT_EQ(Entries(), 0) << "no grant within the day";
  // Now 25 hours after the grant. The deductions did not move the grant time, so the day has
  // passed.
  engine::Clock::Advance(hours(2));
  ContestEntryController::CheckContestEntries();
  EXPECT_EQ(Entries(), 3);

  CreditManager::SetCredits(5000);
  // Two purchases at 1000 take 5000 credits to 3000 and 3 entries to 5, which the next daily grant
  // of 3 must not lower.
  EXPECT_TRUE(ContestEntryController::BuyContestEntry());
  EXPECT_TRUE(ContestEntryController::BuyContestEntry());
  EXPECT_EQ(CreditManager::Credits(), 3000);
  engine::Clock::Advance(hours(25));
  ContestEntryController::CheckContestEntries();
  EXPECT_EQ(Entries(), 5) << "bought entries survive the grant";

  // The clock has not moved since the last grant, so only the new id gets past the day check. The
  // larger of 5 and 2 is kept, and the record takes the new id.
  ContestController::OnContestDataChange().Raise(Contest("monthly", 2));
  EXPECT_EQ(Entries(), 5) << "a new contest grants the larger number";
  EXPECT_EQ(ContestEntries::GetCurrent()->ContestID, "monthly");
}

// The grant's day is 24 hours of the UTC clock, not a calendar day: a grant at 23:30 UTC allows
// none past midnight or up to 23:30 the next day, and one a second later, at both ends of the zones.
TEST_F(ContestEntriesTest, TheDailyGrantCountsUtcHoursInEveryZone) {
  using namespace std::chrono;
  // Half an hour before midnight UTC, so the check one hour later already falls on the next
  // calendar day.
  const auto granted = sys_days{year{2026} / 12 / 29} + 23h + 30min;
  for (const auto offset : {14h, -11h}) {
    SCOPED_TRACE(testing::Message() << "offset " << offset.count() << " h");
    Reset();
    engine::Clock::SetLocalOffset(offset);
    engine::Clock::SetFixed(granted);
    // Called directly because Reset dropped the subscription and Init is not run here.
    ContestEntryController::OnContestChange(Contest("weekly"));
    ASSERT_TRUE(ContestEntryController::DeductContestEntry());
    // Exactly 24 hours is the edge that still grants nothing; the count stays at the 2 left after
    // the deduction.
    for (const seconds later : {seconds{1h}, seconds{24h}}) {
      engine::Clock::SetFixed(granted + later);
      ContestEntryController::CheckContestEntries();
      EXPECT_EQ(Entries(), 2) << later.count() << " s on";
    }
    engine::Clock::SetFixed(granted + 24h + 1s);
    ContestEntryController::CheckContestEntries();
    EXPECT_EQ(Entries(), 3);
  }
}

TEST_F(ContestEntriesTest, BuyingNeedsARecordAContestAndTheCoins) {
  CreditManager::SetCredits(5000);
  // Right after the reset there is neither a record nor a contest, so the credits alone are not
  // enough.
  EXPECT_FALSE(ContestEntryController::BuyContestEntry()) << "no contest";
  // Announcing the contest grants 3 entries, which leaves the price of 6000 against 5000 credits
  // as the only obstacle. The refusal must change neither number.
  ContestEntryController::OnContestChange(Contest("weekly", 3, 6000));
  EXPECT_FALSE(ContestEntryController::BuyContestEntry()) << "too few coins";
  EXPECT_EQ(Entries(), 3);
  EXPECT_EQ(CreditManager::Credits(), 5000);
}

TEST_F(ContestEntriesTest, StoredRecordIsReadOnceAndAnUnreadableOneIsLogged) {
  ContestEntries::SetCurrent({4, 638'000'000'000'000'000, "weekly"});
  // Pins the exact text, member order included, since records already stored must stay readable.
  EXPECT_EQ(StoredSettings::GetString(ContestEntries::StoredKey),
            R"({"NumEntries":4,"TimeAwardedTicks":638000000000000000,"ContestID":"weekly"})");
  // Clears the cache but not the store, so the next read has to parse the stored text.
  ContestEntries::ResetForTests();
  EXPECT_EQ(Entries(), 4);

  ContestEntries::ResetForTests();
  // Valid JSON, but an array has no named members, so the failure comes from the member lookup and
  // not from the parser.
  StoredSettings::SetString(ContestEntries::StoredKey, "[]");
  engine::LogCapture log;
  EXPECT_FALSE(ContestEntries::GetCurrent());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error loading contest entries, Error "));
}

}  // namespace
