/*
 * Checks the points rules of VIPManager against real files in a temporary folder and a simulated
 * sign-in. Each test starts with cleared class-wide state and a fresh host component, whose Start
 * and login subscription drive loading. Tests change points, raise login changes or step frames,
 * then compare the shown points, the account value and the text of the guest's file. Those three
 * can differ on purpose while bought points wait to be shown.
 */
#include "economy/vip_manager.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "economy/economy_test_fixture.h"
#include "engine/engine.h"
#include "engine/paths.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"

namespace {

using Change = std::pair<int, int>;

class VIPManagerTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    VIPManager::ResetForTests();
    root = std::filesystem::temp_directory_path() /
           ("vip_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root);
    engine::Paths::SetRootForTests(root);
    // FilePath works out its path once per process, so later tests keep the path of the first call
    // whatever root they set. That is why the file is removed by itself, besides the folder.
    path = VIPManager::VIPLocalSaveSystem::FilePath();
    std::filesystem::remove(path);
    // The scene owns the host; the pointer is valid until the object is destroyed or the engine is
    // reset.
    host = &engine::CreateObject("VIP").AddComponent<VIPManager>();
  }
  void TearDown() override {
    engine::Engine::Reset();
    VIPManager::ResetForTests();
    std::filesystem::remove(path);
    EconomyTest::TearDown();
  }
  void SignInTo(int accountPoints) {
    SignIn(false);
    // Set before the event is raised, since the login handler reads the account's points at that
    // moment.
    FederatedUserSystem::GetUser().vip = accountPoints;
    FederatedUserSystem::OnLoginStateChange().Raise();
  }
  static void SignOut() {
    Persistence::ClearUserDetails();
    Persistence::SetLoginToken(std::nullopt);
    // With the user and token gone the handler takes the guest's path and loads the local file.
    FederatedUserSystem::OnLoginStateChange().Raise();
  }
  std::string FileText() const {
    const auto text = SaveSystem::ReadString(path);
    return text ? *text : "";
  }
  // One step is 0.05 s, so 20 steps make a second of waiting.
  static void Step() { engine::Engine::Instance().Step(0.05f); }

  std::filesystem::path root;
  std::string path;
  VIPManager* host = nullptr;
};

TEST_F(VIPManagerTest, TiersFollowTheThresholds) {
  // The pairs sit on both sides of a limit: 499 and 500 around the first, 2499999 and 2500000
  // around the last.
  for (const auto& [points, tier] : std::vector<Change>{{-5, 0}, {499, 0}, {500, 1}, {2499999, 6}, {2500000, 7}})
    EXPECT_EQ(VIPManager::GetTierIndexFromPoints(points), tier) << points;
}

TEST_F(VIPManagerTest, AGuestsPointsClimbTheTiersStepByStepAndAreSavedLocally) {
  std::vector<Change> points, tiers;
  auto a = VIPManager::OnPointsChanged().Subscribe([&](auto c) { points.emplace_back(c.OldValue, c.NewValue); });
  auto b = VIPManager::OnTierChanged().Subscribe([&](auto c) { tiers.emplace_back(c.OldValue, c.NewValue); });
  VIPManager::SetPoints(3000);
  EXPECT_EQ(points, (std::vector<Change>{{0, 3000}}));
  EXPECT_EQ(tiers, (std::vector<Change>{{0, 1}, {1, 2}}));
  EXPECT_EQ(VIPManager::CurrentTier().Name, "Platinum");
  EXPECT_EQ(FileText(), R"({"tierID":2,"points":3000})");
  VIPManager::SetPoints(100);
  EXPECT_EQ(VIPManager::TierID(), 2) << "the tier never goes down";
  // Tier 2 gives 20 percent on the wheel: 1300 / 100 * 20 = 260.
  EXPECT_DOUBLE_EQ(VIPManager::GetIncreasedDailyBonusAmount(1300), 260);
}

TEST_F(VIPManagerTest, AGuestsPointsMoveIntoAnEmptyAccountOnlyOnce) {
  VIPManager::SetPoints(3000);
  SignInTo(0);
  EXPECT_EQ(VIPManager::Points(), 3000);
  EXPECT_EQ(FederatedUserSystem::GetUser().vip, 3000);
  EXPECT_FALSE(std::filesystem::exists(path)) << "the guest file went to the account";
  SignOut();
  EXPECT_EQ(VIPManager::Points(), 0) << "the account's points stay with the account";
  EXPECT_EQ(VIPManager::TierID(), 0);
  // Signing out found no file and set the points to 0, so there is nothing to move into this
  // account.
  SignInTo(0);
  EXPECT_EQ(FederatedUserSystem::GetUser().vip, 0) << "a second account gets no copy";
}

TEST_F(VIPManagerTest, AnAccountWithPointsKeepsItsOwnAndTheGuestGetsHisBack) {
  VIPManager::SetPoints(3000);
  SignInTo(100);
  EXPECT_EQ(VIPManager::Points(), 100);
  EXPECT_EQ(VIPManager::TierID(), 0);
  // The account had 100 points of its own, so the guest's file was left in place and is read again
  // here.
  SignOut();
  EXPECT_EQ(VIPManager::Points(), 3000);
  EXPECT_EQ(VIPManager::TierID(), 2);
}

TEST_F(VIPManagerTest, AGuestsSavedPointsAreReadOnceSignInHasInitialised) {
  SaveSystem::WriteString(path, R"({"tierID":2,"points":3000})");
  EXPECT_EQ(VIPManager::Points(), 0) << "nothing is read at creation";
  Step();
  EXPECT_EQ(VIPManager::Points(), 3000);
  EXPECT_EQ(VIPManager::CurrentTier().Name, "Platinum");
}

TEST_F(VIPManagerTest, ADamagedFilesTierIsKeptInsideTheTable) {
  // Tiers -3 and 12 lie outside the table and must end at 0 and 7, or CurrentTier would index past
  // the array.
  for (const auto& [stored, tier] : std::vector<Change>{{-3, 0}, {12, 7}}) {
    SaveSystem::WriteString(path, R"({"tierID":)" + std::to_string(stored) + R"(,"points":10})");
    VIPManager::Load();
    EXPECT_EQ(VIPManager::TierID(), tier);
    EXPECT_FALSE(VIPManager::CurrentTier().Name.empty());
  }
  SaveSystem::WriteString(path, "not json");
  VIPManager::Load();
  EXPECT_EQ(VIPManager::Points(), 0) << "an unreadable file starts afresh";
}

TEST_F(VIPManagerTest, BoughtPointsWaitForThePurchaseDialogButNoLongerThanFiveSeconds) {
  bool dialogOpen = false;
  VIPManager::SetPurchaseCompleteOpenCheck([&] { return dialogOpen; });
  Step();  // the host's start has read the (missing) file
  VIPManager::IncreasePoints(600);
  VIPManager::IncreasePoints(100);
  // Half a second passes the first 0.3 s wait, so both routines are now polling for the dialog.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(VIPManager::Points(), 0) << "still behind the dialog";
  dialogOpen = true;
  // Another half second covers the last 0.3 s wait after the dialog opens.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(VIPManager::Points(), 700) << "both waits count";

  dialogOpen = false;
  VIPManager::IncreasePoints(50);
  // 95 steps are 4.75 s, just short of the 5 s limit; the 8 steps after them bring it to 5.15 s.
  for (int i = 0; i < 95; ++i) Step();
  EXPECT_EQ(VIPManager::Points(), 700);
  for (int i = 0; i < 8; ++i) Step();
  EXPECT_EQ(VIPManager::Points(), 750) << "the dialog never opened: added after 5 s";
}

TEST_F(VIPManagerTest, BoughtPointsAreStoredWithThePurchaseAndCountOnceThroughARestartOrAReload) {
  VIPManager::SetPurchaseCompleteOpenCheck([] { return false; });
  Step();
  {
    // The guest's record is only staged by IncreasePoints; it reaches the file when this scope
    // ends and the transaction commits.
    const engine::StoredSettings::Transaction purchase;
    VIPManager::IncreasePoints(600);
  }
  EXPECT_EQ(VIPManager::Points(), 0) << "shown once the dialog is open";
  // The file already says tier 1, worked out from the owed 600, while the shown points are still
  // 0.
  EXPECT_EQ(FileText(), R"({"tierID":1,"points":600})");

  // A kill during the wait, and the next start.
  engine::Engine::Reset();
  VIPManager::ResetForTests();
  host = &engine::CreateObject("VIP").AddComponent<VIPManager>();
  Step();
  EXPECT_EQ(VIPManager::Points(), 600);
  EXPECT_EQ(VIPManager::TierID(), 1);

  VIPManager::IncreasePoints(100);
  Step();
  // The loaded record holds 700, the 100 included, and loading empties the pending list. The
  // routine still runs to its end but finds no entry to add.
  VIPManager::Load();
  for (int i = 0; i < 120; ++i) Step();
  EXPECT_EQ(VIPManager::Points(), 700) << "a reload during the wait holds them already";

  SignInTo(100);
  VIPManager::IncreasePoints(50);
  // The account is updated at once, 100 + 50, with no frame stepped.
  EXPECT_EQ(FederatedUserSystem::GetUser().vip, 150);
}

TEST_F(VIPManagerTest, BoughtPointsSurviveTheirHostGoingAway) {
  VIPManager::IncreasePoints(600);
  // Destroying the host stops its routine, so the waiting 600 must be added as it goes.
  host->Object().Destroy();
  Step();
  EXPECT_EQ(VIPManager::Points(), 600);
  EXPECT_EQ(VIPManager::Instance(), nullptr);
  VIPManager::IncreasePoints(10);
  EXPECT_EQ(VIPManager::Points(), 610) << "no host: added at once";
}

TEST_F(VIPManagerTest, AtTheTopTierPurchasesAddNoPoints) {
  Step();  // the host's start has read the (missing) file
  VIPManager::ChangeTierAndPoints(7, 2600000);
  VIPManager::IncreasePoints(1000);
  // Ten seconds, well beyond the longest wait, so late points would show up.
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_EQ(VIPManager::Points(), 2600000);
  EXPECT_DOUBLE_EQ(VIPManager::GetIncreasedPurchaseAmount(250000), 1000000);
}

}  // namespace
