/*
 * Drives the progressive pots through whole scenarios: building them, stub play, saving and
 * loading, pauses and day changes. Pots, settings and contest state are class-wide, so the fixture
 * clears them before and after each test. Time comes from a fixed clock for pauses and stored
 * close times, and from stepped frames or explicit ticks for stub play. Amounts are random within
 * limits, so many checks are bounds worked out from the stubs' pace and the bet share rather than
 * exact values.
 */
#include "economy/progressive_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/economy_test_fixture.h"
#include "economy/jackpot_setting.h"
#include "economy/stub_user_manager.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/formats.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "services/gameserver/contest_controller.h"
#include "services/web/user_data.h"

namespace {

using engine::StoredSettings;
using namespace std::chrono_literals;

// Day defaults to 10 March, so Utc(0, 10, 11) is twenty minutes after Utc(23, 50), just over a UTC
// midnight.
engine::Clock::TimePoint Utc(int hour, int minute, int day = 10) {
  return engine::DateTime::FromParts(2026, 3, day, hour, minute, 0, 0, engine::DateTimeKind::Utc)->ToSystemTime();
}

class ProgressiveManagerTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    ResetAll();
    // Noon keeps tests that set no time of their own far from the day change that resets pots.
    engine::Clock::SetFixed(Utc(12, 0));
  }
  void TearDown() override {
    engine::Engine::Reset();
    ResetAll();
    engine::Clock::Reset();
    EconomyTest::TearDown();
  }
  static void ResetAll() {
    ProgressiveManager::ResetForTests();
    JackpotSetting::ResetForTests();
    ContestController::ResetForTests();
  }

  // Borrowed pointer, null when no pot has the key. The manager owns the pots, so look it up after
  // InitPots.
  static ProgressivePot* Pot(const std::string& key) {
    for (const auto& pot : ProgressiveManager::Pots())
      if (pot->PotType == key) return pot.get();
    return nullptr;
  }
};

TEST_F(ProgressiveManagerTest, PotsFollowTheSchemeOfGamesDenominationsAndKenoPicks) {
  ProgressiveManager::InitPots({Game::EightCardKeno, Game::SinglePlay});
  ASSERT_EQ(ProgressiveManager::Pots().size(), 48u + 16u);
  EXPECT_NE(Pot("pot_EightCardKeno_25_6"), nullptr);
  EXPECT_NE(Pot("pot_EightCardKeno_1000000_8"), nullptr);
  EXPECT_NE(Pot("pot_SinglePlay_5"), nullptr);
  // Keno keys end in the pick count, so the plain game and denomination key must not exist.
  EXPECT_EQ(Pot("pot_EightCardKeno_25"), nullptr);
  for (const auto& pot : ProgressiveManager::Pots()) {
    // The ceiling is in whole coins and may be reached exactly; only passing it restarts the pot.
    EXPECT_LE(pot->MainPotCoins(), pot->ResetValue);
    EXPECT_LE(pot->ResetValue, 3499LL * pot->Denom);
  }
}

TEST_F(ProgressiveManagerTest, FirstSessionPotsStartFromTwelveHundredPerDenomination) {
  // The 1200 start below holds for a first session only, so a wrong count stops the test here.
  ASSERT_EQ(UserData::GetSessionCount(), 1);
  ProgressiveManager::InitPots({Game::SinglePlay});
  for (const auto& pot : ProgressiveManager::Pots()) {
    // 1200 x denom x (1 + 1/r) for r in 3..30, plus the stubs' first games.
    EXPECT_GE(pot->MainPotCoins(), 1200LL * pot->Denom + 1200LL * pot->Denom / 30 - 1);
    // The largest start is 1200 x (1 + 1/3) = 1600 per denomination; the extra denomination leaves
    // room for the first games, each worth 0.025 of it.
    EXPECT_LE(pot->MainPotCoins(), 1600LL * pot->Denom + pot->Denom);
  }
}

TEST_F(ProgressiveManagerTest, StubPlayersPlayFiveCreditsEveryThreeToSevenSecondsOfGameTime) {
  engine::CreateObject("Progressives").AddComponent<ProgressiveManager>();
  ASSERT_NE(StubUserManager::Instance(), nullptr);
  ProgressiveManager::InitPots({Game::SinglePlay});
  ProgressivePot* pot = Pot("pot_SinglePlay_100");
  const std::int64_t start = pot->MainPot;
  // 3600 steps of 1/60 second make one minute of game time.
  for (int frame = 0; frame < 60 * 60; ++frame) engine::Engine::Instance().Step(1.0f / 60.0f);
  // Each game adds 0.025 coin a credit of denomination: 2.5 coins at 100.
  const std::int64_t added = pot->MainPot - start;
  // Five credits at 100 are 500 coins, times 5 thousandths a coin gives 2500, so a remainder would
  // mean a partial game.
  EXPECT_EQ(added % 2500, 0);
  // One player at the slowest pace of 7 seconds still plays 8 games in a minute.
  EXPECT_GE(added / 2500, 60 / 7);
  // Four players at 3 seconds play 80 games, plus one each that may already be nearly due: 84.
  EXPECT_LE(added / 2500, ProgressivePot::MaximumPlayers * 60 / 3 + ProgressivePot::MaximumPlayers);
  EXPECT_GE(pot->StubCount(), ProgressivePot::MinimumPlayers);
  EXPECT_LE(pot->StubCount(), ProgressivePot::MaximumPlayers);
}

TEST_F(ProgressiveManagerTest, PassingTheCeilingRestartsThePotAtOnce) {
  ProgressiveManager::InitPots({Game::SinglePlay});
  ProgressivePot* pot = Pot("pot_SinglePlay_1");
  for (int game = 0; game < 20000; ++game) {
    // A restart replaces ResetValue inside IncrementPot, so the ceiling that applied to this bet
    // is read beforehand.
    const std::int64_t ceiling = pot->ResetValue;
    pot->IncrementPot(5, 1);
    ASSERT_LE(pot->MainPotCoins(), ceiling);
    ASSERT_LE(pot->ResetValue, 3499);
  }
}

TEST_F(ProgressiveManagerTest, PotTextRoundTripsExactly) {
  for (const std::int64_t value : {523150LL, 5LL, 0LL, 1000LL, 3'498'999'995LL, 9'000'000'000'000'005LL})
    EXPECT_EQ(pot_amount::Parse(pot_amount::ToText(value)), value) << pot_amount::ToText(value);
  EXPECT_EQ(pot_amount::ToText(523150), "523.150");
  // Group commas are skipped and missing decimals filled with zeros, so .5 counts as 500
  // thousandths.
  EXPECT_EQ(pot_amount::Parse("1,234.5"), 1234500);
  EXPECT_EQ(pot_amount::Parse(" 12 "), 12000);
  for (const char* bad : {"abc", "", "1.2.3", "12x", "99999999999999999999"})
    EXPECT_EQ(pot_amount::Parse(bad), std::nullopt) << bad;

  // Every contribution of the stubs over a long stretch survives a store and a load.
  ProgressiveManager::InitPots({Game::SinglePlay});
  // An hour in a single tick: at 3 to 7 seconds a game, a stub that stays plays roughly 514 to
  // 1200 games.
  ProgressiveManager::TickPots(3600.0f);
  std::map<std::string, std::int64_t> before;
  for (const auto& pot : ProgressiveManager::Pots()) before[pot->PotType] = pot->MainPot;
  ProgressiveManager::SavePot();
  EXPECT_EQ(StoredSettings::GetString("pot_SinglePlay_1"), pot_amount::ToText(before["pot_SinglePlay_1"]));
  // Overwrites the amounts in memory, so the comparison below passes only if loading really
  // restores them.
  for (const auto& pot : ProgressiveManager::Pots()) pot->SetMainPot(1);
  const std::uint64_t seed = 3;
  engine::Random::InitState(seed);
  ProgressiveManager::LoadPots();  // no time away: no catch-up games
  for (const auto& pot : ProgressiveManager::Pots()) EXPECT_EQ(pot->MainPot, before[pot->PotType]) << pot->PotType;
  // Loading uses up what was saved: both the amounts and the close time are gone afterwards.
  EXPECT_FALSE(StoredSettings::HasKey("pot_SinglePlay_1"));
  EXPECT_FALSE(StoredSettings::HasKey(ProgressiveManager::CloseDateTimeKey));
}

TEST_F(ProgressiveManagerTest, StoredValuesThatAreNotPositiveNumbersAreIgnoredAndDeleted) {
  ProgressiveManager::InitPots({Game::SinglePlay});
  ProgressiveManager::SavePot();
  // Written after SavePot, which would otherwise replace these texts. "0" parses but is not
  // positive; "abc" does not parse at all.
  StoredSettings::SetString("pot_SinglePlay_1", "0");
  StoredSettings::SetString("pot_SinglePlay_5", "abc");
  const std::int64_t one = Pot("pot_SinglePlay_1")->MainPot;
  const std::int64_t five = Pot("pot_SinglePlay_5")->MainPot;
  ProgressiveManager::LoadPots();
  EXPECT_EQ(Pot("pot_SinglePlay_1")->MainPot, one);
  EXPECT_EQ(Pot("pot_SinglePlay_5")->MainPot, five);
  EXPECT_FALSE(StoredSettings::HasKey("pot_SinglePlay_5"));
}

TEST_F(ProgressiveManagerTest, PauseOverMidnightResetsEveryPotAndTheSameDayCatchesUp) {
  engine::Clock::SetFixed(Utc(23, 50));
  auto& manager = engine::CreateObject("Progressives").AddComponent<ProgressiveManager>();
  ProgressiveManager::InitPots({Game::SinglePlay});
  ProgressivePot* pot = Pot("pot_SinglePlay_100000");
  pot->SetMainPot(300'000'000'000);  // 300,000,000 coins, under its ceiling
  // Set by hand because the ceiling picked at creation could lie below the amount and restart the
  // pot on the next bet.
  pot->ResetValue = 340'000'000;

  manager.OnApplicationPause(true);
  engine::Clock::SetFixed(Utc(23, 59));
  manager.OnApplicationPause(false);
  // Nine minutes of stub play, a few games each.
  EXPECT_GT(pot->MainPot, 300'000'000'000);
  // Nine minutes are 540 seconds, about 180 games a player at the fastest pace, so 200 games for
  // each of four players is an upper bound.
  EXPECT_LT(pot->MainPot, 300'000'000'000 + 4 * 200 * 12'500'000LL);

  // Puts the amount back, so that a drop after the second pause can only come from crossing
  // midnight.
  pot->SetMainPot(300'000'000'000);
  manager.OnApplicationPause(true);
  engine::Clock::SetFixed(Utc(0, 10, 11));
  manager.OnApplicationPause(false);
  // 499 x 100000 x 4/3 is 66,533,333 coins, far under the 300,000,000 held before the pause.
  EXPECT_LT(pot->MainPotCoins(), 499LL * 100000 * 4 / 3 + 1);
}

// The pots' day is the UTC day in every zone: a pause across local midnight keeps them, one across
// UTC midnight resets them, and the next reset is the next UTC midnight.
TEST_F(ProgressiveManagerTest, PotsKeepToTheUtcDayInEveryZone) {
  auto& manager = engine::CreateObject("Progressives").AddComponent<ProgressiveManager>();
  struct Case {
    engine::Clock::TimePoint paused, resumed;
    bool kept;
  };
  for (const auto offset : {14h, -11h}) {
    engine::Clock::SetLocalOffset(offset);
    // The local midnight as a UTC moment: 10:00 on the 10th for +14 hours, 11:00 on the 11th for
    // -11.
    const auto localMidnight = Utc(0, 0, 11) - offset;
    // The third case passes local midnight within one UTC day, for example 09:50 to 10:10 at +14,
    // so it must keep the pots.
    const Case cases[] = {{Utc(23, 50), Utc(23, 59), true},
                          {Utc(23, 50), Utc(0, 1, 11), false},
                          {localMidnight - 10min, localMidnight + 10min, true}};
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "offset " << offset.count() << " h, resumed "
                                      << engine::Format::RoundTrip(engine::DateTime::FromSystemTime(c.resumed)));
      engine::Clock::SetFixed(c.paused);
      ProgressiveManager::InitPots({Game::SinglePlay});
      ProgressivePot* pot = Pot("pot_SinglePlay_100000");
      pot->SetMainPot(300'000'000'000);
      // Leaves 40,000,000 coins of headroom. Twenty minutes of catch-up add at most about 1600
      // games of 2500 coins, or 4,000,000, so no case restarts by its ceiling.
      pot->ResetValue = 340'000'000;
      manager.OnApplicationPause(true);
      engine::Clock::SetFixed(c.resumed);
      manager.OnApplicationPause(false);
      // Stub play only raises a kept pot, while a reset one lands far below 300,000,000 coins, so
      // this one comparison tells them apart.
      EXPECT_EQ(pot->MainPot >= 300'000'000'000, c.kept) << pot->MainPot;
      EXPECT_EQ(ProgressiveManager::NextResetTime(), std::chrono::floor<std::chrono::days>(c.resumed) + 24h);
    }
  }
}

// A close time written with the device's offset counts by its UTC date, not its local one.
TEST_F(ProgressiveManagerTest, AStoredCloseTimeIsReadOnItsUtcDay) {
  struct Case {
    std::chrono::hours offset;
    const char* closed;
    engine::Clock::TimePoint now;
    bool kept;
  };
  // In UTC the closes are 23:50 on the 10th, 23:50 on the 9th and 10:50 on the 10th. The second
  // shares its local date with the load but not its UTC date; the first and third share the UTC
  // date.
  const Case cases[] = {{14h, "2026-03-11T13:50:00.0000000+14:00", Utc(23, 59), true},
                        {14h, "2026-03-10T13:50:00.0000000+14:00", Utc(0, 10), false},
                        {-11h, "2026-03-09T23:50:00.0000000-11:00", Utc(11, 10), true}};
  for (const Case& c : cases) {
    engine::Clock::SetLocalOffset(c.offset);
    engine::Clock::SetFixed(c.now);
    ProgressiveManager::InitPots({Game::SinglePlay});
    ProgressivePot* pot = Pot("pot_SinglePlay_100000");
    pot->ResetValue = 340'000'000;
    // Stored directly instead of through SavePot, so that the close time can carry a chosen
    // offset.
    StoredSettings::SetString(pot->PotType, pot_amount::ToText(300'000'000'000));
    StoredSettings::SetString(ProgressiveManager::CloseDateTimeKey, c.closed);
    ProgressiveManager::LoadPots();
    EXPECT_EQ(pot->MainPot >= 300'000'000'000, c.kept) << c.closed << ": " << pot->MainPot;
  }
}

TEST_F(ProgressiveManagerTest, FirstGenerationKeysAreRemoved) {
  StoredSettings::SetString("pot_1_1MainD", "5");
  StoredSettings::SetString("pot_100_1000000Main", "5");
  StoredSettings::SetString("close_datetime", "x");
  // A near match that must survive: removal may not simply take everything that starts with
  // "pot_".
  StoredSettings::SetString("pot_2_1Main", "kept");
  ProgressiveManager::DeleteV1Progressives();
  EXPECT_FALSE(StoredSettings::HasKey("pot_1_1MainD"));
  EXPECT_FALSE(StoredSettings::HasKey("pot_100_1000000Main"));
  EXPECT_FALSE(StoredSettings::HasKey("close_datetime"));
  EXPECT_TRUE(StoredSettings::HasKey("pot_2_1Main"));
}

TEST_F(ProgressiveManagerTest, EnabledNeedsTheRemoteFlagTheSettingAndNoContest) {
  EXPECT_TRUE(ProgressiveManager::Enabled());
  RemoteConfigManager::SetActivatedValues({{"progressive_jackpot", "false"}});
  EXPECT_FALSE(ProgressiveManager::Enabled());
  // Clears the remote flag, so that the setting alone decides the next checks.
  RemoteConfigManager::ResetForTests();
  // Starts as true, so only a raised event carrying false can change it.
  bool announced = true;
  auto subscription = ProgressiveManager::onProgressiveEnabledChanged().Subscribe([&](bool on) { announced = on; });
  JackpotSetting::Set(false);
  EXPECT_FALSE(announced);
  EXPECT_FALSE(ProgressiveManager::Enabled());
  // With the setting on again, the contest is the only reason left for being disabled.
  JackpotSetting::Set(true);
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(5));
  EXPECT_FALSE(ProgressiveManager::Enabled());
}

}  // namespace
