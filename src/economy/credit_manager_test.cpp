/*
 * Tests how credits become coins, which events and uploads a change causes, what goes into the
 * offline log, and what happens at the 64-bit limits. Most tests give a balance and a
 * denomination, attach an EventLog, make one or two calls and compare the outcome. Two tests use a
 * real database file instead of the in-memory store: one kills a writing process, the other closes
 * and reopens the store.
 */
#include "economy/credit_manager.h"

#include <filesystem>
#include <limits>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "economy/economy_test_fixture.h"
#include "engine/stored_settings.h"

namespace {

using engine::StoredSettings;

// Every raise of the three balance events, in order.
struct EventLog {
  // The handlers hold this, so an EventLog has to stay where it was created and must not be copied
  // or moved.
  EventLog()
      : changed(CreditManager::onCreditsChange.Subscribe([this](std::int64_t v) { changes.push_back(v); })),
        accumulated(CreditManager::OnCreditsAccumulated.Subscribe([this](std::int64_t v) { added.push_back(v); })),
        deducted(CreditManager::OnCreditsDeducted.Subscribe([this](std::int64_t v) { removed.push_back(v); })) {}
  std::vector<std::int64_t> changes, added, removed;
  // Declared after the vectors, so the subscriptions are destroyed first and the vectors are still
  // there while they go.
  engine::Subscription changed, accumulated, deducted;
};

class CreditManagerTest : public EconomyTest {};

TEST_F(CreditManagerTest, AddingCreditsPaysCoinsByTheDenominationAndAnnouncesOnce) {
  GiveCoins(1000);
  CreditManager::SetDenom(25);
  // Created after the balance is set up, so that only the call under test is recorded.
  EventLog events;

  CreditManager::AddCredits(5);

  // 5 credits x 25 = 125 coins on top of 1000; 1125 / 25 then makes 45 credits.
  EXPECT_EQ(CreditManager::Credits(), 1125);
  EXPECT_EQ(events.changes, std::vector<std::int64_t>{1125});
  EXPECT_EQ(events.added, std::vector<std::int64_t>{125});
  EXPECT_TRUE(events.removed.empty());
  EXPECT_EQ(CreditManager::DenominatedCredits(), 45);
}

TEST_F(CreditManagerTest, AddingCoinsIgnoresTheDenomination) {
  CreditManager::SetDenom(25);
  EventLog events;

  CreditManager::AddCoins(1000);

  // A conversion at 25 would have made 25,000.
  EXPECT_EQ(CreditManager::Credits(), 1000);
  EXPECT_EQ(events.added, std::vector<std::int64_t>{1000});
}

TEST_F(CreditManagerTest, DeductingAnnouncesAPositiveAmountAndIsUploadedAtOnce) {
  GiveCoins(1000);
  CreditManager::SetDenom(25);
  EventLog events;

  CreditManager::DeductCredits(5);
  EXPECT_EQ(CreditManager::Credits(), 875);
  EXPECT_EQ(events.changes, std::vector<std::int64_t>{875});
  EXPECT_EQ(events.removed, std::vector<std::int64_t>{125});
  EXPECT_TRUE(events.added.empty());
  // Exactly one: the deduction has to be sent without waiting for a later gain.
  ASSERT_EQ(uploader->uploads.size(), 1u);
  EXPECT_EQ(uploader->uploads[0].credits, 875);

  CreditManager::AddCoins(10);
  ASSERT_EQ(uploader->uploads.size(), 2u);
  EXPECT_EQ(uploader->uploads[1].credits, 885);
}

TEST_F(CreditManagerTest, OnlyASignedInOfflinePlayerLogsCoinChanges) {
  struct Case {
    const char* name;
    bool signedIn;
    bool offline;
    bool logged;
  };
  // The guest is offline too, which shows that being offline alone does not start a log.
  for (const Case& c : {Case{"guest offline", false, true, false},
                        Case{"signed in online", true, false, false},
                        Case{"signed in offline", true, true, true}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty store; a key left by an earlier case would make HasKey true.
    StoredSettings::UseInMemory();
    ResetServices();
    if (c.signedIn) SignIn(c.offline);
    FederatedUserSystem::SetOffline(c.offline);
    // Built after the sign-in, because the key ends in the current user's kwid.
    const std::string key = "signed_in_offline_coin_tracker_" + std::to_string(FederatedUserSystem::GetUser().kwid);

    CreditManager::AddCoins(70);

    EXPECT_EQ(StoredSettings::HasKey(key), c.logged);
    if (c.logged) {
      EXPECT_EQ(StoredSettings::GetString(key), "70");
    }
  }
}

TEST_F(CreditManagerTest, OfflineLogSumsChangesAcrossAddsAndDeductions) {
  SignIn(/*offline=*/true);
  GiveCoins(1000);
  CreditManager::SetDenom(25);
  // An entry from earlier play, stored as text; the deduction has to continue from it: 250 - 300 =
  // -50.
  StoredSettings::SetString("signed_in_offline_coin_tracker_42", "250");

  CreditManager::DeductCredits(12);  // 300 coins
  EXPECT_EQ(StoredSettings::GetString("signed_in_offline_coin_tracker_42"), "-50");

  CreditManager::AddCredits(2);
  // 2 credits x 25 bring -50 back to 0, and the entry stays as a zero instead of being removed.
  EXPECT_EQ(StoredSettings::GetString("signed_in_offline_coin_tracker_42"), "0");
}

TEST_F(CreditManagerTest, AKillNeverLeavesTheBalanceAndItsOfflineLogApart) {
  // The process id in the name keeps test runs at the same time off each other's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("credit_kill_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  StoredSettings::OpenAt(file);
  SignIn(/*offline=*/true);
  // Taken once, before the first child. Balance and log both keep growing over the five attempts,
  // so their totals are compared.
  const std::int64_t start = CreditManager::Credits();
  for (int attempt = 0; attempt < 5; ++attempt) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot run on into the rest of the test. The waits
      // before the kill are 2, 5, 8, 11 and 14 ms, which lets it strike at different points of a
      // write.
      for (;;) CreditManager::AddCoins(1);
    }
    ::usleep(static_cast<useconds_t>(2000 + attempt * 3000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // What the next start reads.
    StoredSettings::OpenAt(file);
    // Drops what this process holds in memory; otherwise the comparison would use its old record
    // and not the one the child wrote.
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
    // Each coin adds 1 to the balance and 1 to the log, so any difference means that only one of
    // the two writes survived.
    EXPECT_EQ(FederatedUserSystem::GetUser().credits - start,
              StoredSettings::GetInt64("signed_in_offline_coin_tracker_42"))
        << "attempt " << attempt;
    // The reset above ended the session, and the next child logs its coins only if it is signed in
    // and offline.
    SignIn(/*offline=*/true);
  }
  StoredSettings::UseInMemory();
  // Removes the database and the files that may lie beside it; removing one that does not exist is
  // no error.
  for (const char* suffix : {"", "-wal", "-shm", ".last-good"}) std::filesystem::remove(file.string() + suffix);
}

TEST_F(CreditManagerTest, SettingCoinsAnnouncesOnceAndUploadsWithoutAnOfflineLogEntry) {
  SignIn(/*offline=*/true);
  GiveCoins(5000);
  EventLog events;

  CreditManager::SetCoins(100);

  EXPECT_EQ(events.changes, std::vector<std::int64_t>{100});
  // The balance fell by 4900, yet setting it does not count as a deduction.
  EXPECT_TRUE(events.removed.empty());
  EXPECT_FALSE(StoredSettings::HasKey("signed_in_offline_coin_tracker_42"));
  ASSERT_FALSE(uploader->uploads.empty());
  EXPECT_EQ(uploader->uploads.back().credits, 100);
}

TEST_F(CreditManagerTest, VerifyBetNeedsAWholeCreditAndEnoughOfThem) {
  struct Case {
    std::int64_t coins;
    int denom;
    int bet;
    bool allowed;
  };
  // 99 coins at 100 hold no whole credit, so even a bet of 0 is refused. 1000 coins at 10 are 100
  // credits: a bet of 100 just passes and 101 does not.
  for (const Case& c : {Case{99, 100, 0, false}, Case{1000, 10, 100, true}, Case{1000, 10, 101, false},
                        Case{100, 100, 1, true}}) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins at " << c.denom << ", bet " << c.bet);
    GiveCoins(c.coins);
    CreditManager::SetDenom(c.denom);
    EXPECT_EQ(CreditManager::VerifyBet(c.bet), c.allowed);
  }
}

TEST_F(CreditManagerTest, AStoredDenominationOfZeroOrLessIsReplacedByTheDefault) {
  GiveCoins(1000);
  for (const int bad : {0, -1}) {
    // A new capture for each value, so the error logged for 0 cannot satisfy the check for -1.
    engine::LogCapture log;
    CreditManager::SetDenom(bad);
    EXPECT_EQ(CreditManager::Denom(), 1);
    EXPECT_EQ(CreditManager::DenominatedCredits(), 1000);
    EXPECT_EQ(CreditManager::GetCreditValueOfCoins(1000), 1000);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not valid"));
  }
}

TEST_F(CreditManagerTest, RollupLengthFollowsTheWinBands) {
  struct Case {
    std::int64_t win;
    float seconds;
  };
  // Mostly pairs on both sides of a band edge, as 300 with 5.0 s (300 / 30 / 2) and 301 with 2.007
  // s (301 / 30 / 5). A negative win falls through to divisor 1 and gives a negative length.
  for (const Case& c : {Case{0, 0.0f}, Case{30, 1.0f}, Case{100, 3.333f}, Case{101, 1.683f}, Case{300, 5.0f},
                        Case{301, 2.007f}, Case{1000, 6.667f}, Case{1001, 3.337f}, Case{5000, 16.667f},
                        Case{5001, 3.334f}, Case{50000, 8.333f}, Case{50001, 1.667f},
                        Case{1000000, 33.333f}, Case{-30, -1.0f}}) {
    SCOPED_TRACE(c.win);
    EXPECT_NEAR(CreditManager::GetRollupLength(c.win), c.seconds, 0.001f);
  }
}

TEST_F(CreditManagerTest, UnsetDenominationFollowsConfigurationThenRemoteStartingDenomination) {
  AppConstants::Configure({.startCurrency = 0, .startingBetDenom = 5});
  EXPECT_EQ(CreditManager::Denom(), 5);

  CreditManager::SetDefaultDenom();  // remote configuration not ready: the configured value
  EXPECT_EQ(CreditManager::Denom(), 5);

  RemoteConfigManager::SetActivatedValues({{"starting_bet_denom", "50"}});
  // Replaces the starting value that the earlier reads had already cached as 5.
  CreditManager::SetDefaultDenom();
  EXPECT_EQ(CreditManager::Denom(), 50);

  // From here the stored choice wins over any starting value.
  CreditManager::SetDenom(10);
  EXPECT_EQ(CreditManager::Denom(), 10);
  EXPECT_EQ(StoredSettings::GetInt(CreditManager::DenomKey), 10);
}

TEST_F(CreditManagerTest, GainsStopAtTheLimitAndOverflowingDeductionsAreRefused) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  CreditManager::SetDenom(1000);
  engine::LogCapture log;

  GiveCoins(kMax - 10);
  {
    EventLog events;
    // Only 10 of the 11 coins fit. The next call adds nothing but still raises its event, hence 10
    // and 0 below.
    CreditManager::AddCoins(11);
    EXPECT_EQ(CreditManager::Credits(), kMax);
    CreditManager::AddCredits(1);
    EXPECT_EQ(CreditManager::Credits(), kMax);
    EXPECT_EQ(events.added, (std::vector<std::int64_t>{10, 0}));
  }

  GiveCoins(0);
  CreditManager::AddCredits(kMax / 10);  // credits x denomination does not fit
  EXPECT_EQ(CreditManager::Credits(), kMax);

  GiveCoins(5);
  {
    EventLog events;
    // Refused while credits are converted to coins, before the balance is looked at.
    CreditManager::DeductCredits(kMax / 10);
    EXPECT_EQ(CreditManager::Credits(), 5);
    // Here the conversion to 1000 coins succeeds and the subtraction is what fails, as only 10 are
    // left above the minimum.
    GiveCoins(kMin + 10);
    CreditManager::DeductCredits(1);
    EXPECT_EQ(CreditManager::Credits(), kMin + 10);
    EXPECT_TRUE(events.removed.empty());
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "overflows"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stops at its limit"));

  EXPECT_EQ(CreditManager::GetCoinValueOfCredits(kMax / 10), kMax);
  EXPECT_EQ(CreditManager::GetCoinValueOfCredits(kMin / 10), kMin);
  // One negative factor, so the result stops at the minimum.
  EXPECT_EQ(CreditManager::GetCoinValueOfCredits(kMax / 10, -1000), kMin);
  EXPECT_EQ(CreditManager::GetCoinValueOfCredits(3, 7), 21);
}

TEST_F(CreditManagerTest, CoinTextsUseGroupSeparators) {
  EXPECT_EQ(CreditManager::GetCoinStringOf(1234567), "1,234,567");
  EXPECT_EQ(CreditManager::GetCoinStringOf(-1000), "-1,000");
}

TEST_F(CreditManagerTest, BalanceSurvivesClosingAndReopeningTheStore) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("economy_balance_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  StoredSettings::OpenAt(file);
  ResetServices();
  AppConstants::Configure({.startCurrency = 2000, .startingBetDenom = 1});
  CreditManager::SetDenom(5);
  // 100 credits x 5 take 500 from the starting 2000, and 50 coins come back: 1550.
  CreditManager::DeductCredits(100);
  CreditManager::AddCoins(50);
  StoredSettings::Close();

  // With memory cleared before the file is opened again, the balance and denomination below can
  // only come from the file.
  ResetServices();  // a new launch: nothing held in memory
  StoredSettings::OpenAt(file);
  EXPECT_EQ(CreditManager::Credits(), 1550);
  EXPECT_EQ(CreditManager::Denom(), 5);
  StoredSettings::Close();
  std::filesystem::remove(file);
  // Returns to the in-memory store, so that later tests do not depend on the deleted file.
  StoredSettings::UseInMemory();
}

}  // namespace
