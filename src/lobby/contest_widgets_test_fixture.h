#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "economy/economy_test_fixture.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefab.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "lobby/service_hooks.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/contest_entries.h"
#include "services/gameserver/contest_widgets_controls.h"
#include "services/gameserver/nakama_service.h"
#include "shell/dialog_system.h"
#include "startup/shell_hooks.h"

// Controls whose answers a test sets and whose calls it counts.
class FakeContestControls : public ContestControls {
public:
  bool canPlay = true;
  bool enabled = true;
  bool initialised = true;
  bool timedOut = false;
  int starts = 0;
  int pauses = 0;
  std::int64_t score = 0;
  std::optional<ContestAwardedPrizeData> award;
  ClaimCallback pendingClaim;
  int claims = 0;

  bool CanPlay() const override { return canPlay; }
  bool HasContestEntries() const override {
    const auto entries = ContestEntries::GetCurrent();
    return ContestController::CurrentSession() || (entries && entries->NumEntries > 0);
  }
  bool ContestEnabled() const override { return enabled; }
  bool IsInitialised() const override { return initialised; }
  bool HasReachedTimeoutPeriod() const override { return timedOut; }
  void StartContestSession() override { ++starts; }
  void PauseSession() override { ++pauses; }
  void GetCurrentScore(ScoreCallback callback) override { callback(score); }
  const std::optional<ContestAwardedPrizeData>& AwardedPrizeData() const override { return award; }
  // Held until the test answers it.
  void ClaimReward(ClaimCallback callback) override {
    ++claims;
    pendingClaim = std::move(callback);
  }
};

// The contest screens over fake controls, a contest of 5 hands priced 500 and 3 entries a day.
class ContestScreensTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    ResetContest();
    auto fake = std::make_unique<FakeContestControls>();
    controls = fake.get();
    ContestControls::Set(std::move(fake));
    // No game server here: the boards' requests end at once instead of waiting for one.
    NakamaService::Init();
    engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours{12});
    ShellHooks::Install();
  }
  void TearDown() override {
    // The boards' requests fail over a few frames; ended, they hold nothing past the test.
    Step(10);
    engine::Engine::Reset();
    ResetContest();
    engine::Clock::Reset();
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }
  static void ResetContest() {
    NakamaService::ResetForTests();
    ContestControls::ResetForTests();
    ContestController::ResetForTests();
    ContestEntries::ResetForTests();
    ContestEntryController::ResetForTests();
    DialogSystem::ResetForTests();
    engine::Prefab::ResetForTests();
    ConnectServiceHooks();
  }

  static ContestData Contest() {
    ContestData contest;
    contest.id = "weekly";
    contest.contestHands = 5;
    contest.numEntriesPerDay = 3;
    contest.contestEntryPrice = 500;
    contest.prizes = {{1, 10000}, {5, 5000}, {20, 1000}};
    contest.endTime = engine::DateTime::UtcNow().AddDays(2);
    return contest;
  }
  // Announces the contest and grants its entries, then sets how many are left.
  static void StartContest(const ContestData& contest, int entriesLeft) {
    ContestController::SetContestData(contest);
    ContestEntryController::OnContestChange(contest);
    auto entries = *ContestEntries::GetCurrent();
    entries.NumEntries = entriesLeft;
    ContestEntries::SetCurrent(entries);
  }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  }

  FakeContestControls* controls = nullptr;
};
