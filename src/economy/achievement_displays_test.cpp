// The achievements list's order and progress, the unlock pop-up and the reward badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/achievement_coin_collection_icon.h"
#include "economy/achievement_list_item.h"
#include "economy/achievement_manager.h"
#include "economy/achievement_pop_up_display.h"
#include "economy/achievement_pop_up_item.h"
#include "economy/achievements_scroll_adapter.h"
#include "economy/economy_test_fixture.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "shell/dialog_system.h"
#include "startup/shell_hooks.h"

namespace {

using Achievement = AchievementManager::Achievement;

class AchievementDisplaysTest : public EconomyTest {
protected:
  // The economy fixture is set up first and torn down last, as the rest builds on it. Achievement,
  // pop-up and tween state is static and would otherwise carry over from one test to the next.
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Log::SetConsoleEnabled(false);
    engine::Engine::Reset();
    engine::TweenManager::Reset();
    AchievementManager::ResetForTests();
    AchievementPopUpDisplay::ResetForTests();
    AchievementManager::SetEnabled(true);
    // A tap on the pop-up opens the achievements through the app's own opener.
    ShellHooks::Install();
  }
  void TearDown() override {
    engine::Engine::Reset();
    AchievementManager::ResetForTests();
    AchievementPopUpDisplay::ResetForTests();
    DialogSystem::ResetForTests();
    EconomyTest::TearDown();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(0.1f);
  }
  static engine::SceneObject& Ui(const std::string& name) {
    engine::SceneObject& object = engine::CreateObject(name);
    object.AddComponent<engine::RectTransform>();
    return object;
  }
  static engine::Text& TextOn(engine::SceneObject& parent, const std::string& name) {
    return engine::AddUiChild(parent, name).AddComponent<engine::Text>();
  }
  // Writes into the shared config record itself, so a test calls it before the unlocks that count
  // against the new stage total.
  static void SetRecord(Achievement achievement, int reward, int stages) {
    auto& record = AchievementsConfig::Achievements().at(achievement);
    record.Reward = reward;
    record.TotalStagesToUnlock = stages;
  }
};

TEST_F(AchievementDisplaysTest, ListShowsWaitingRewardsLargestFirstThenLockedByProgressThenCollected) {
  // The waiting rewards 2000, 500 and 100 must come out in that order. AcesUp, with 900, would
  // stand second among them, but its coins are collected, so it belongs at the end. The two locked
  // rows have equal rewards, which leaves progress to decide between them.
  SetRecord(Achievement::Rookie, 500, 1);
  SetRecord(Achievement::BigBet, 2000, 1);
  SetRecord(Achievement::Ducks, 100, 1);
  SetRecord(Achievement::AcesUp, 900, 1);  // unlocked and collected
  SetRecord(Achievement::BuyIn, 5000, 10);  // 50 %
  SetRecord(Achievement::AnteUp, 5000, 10);  // 80 %
  for (Achievement a : {Achievement::Rookie, Achievement::BigBet, Achievement::Ducks, Achievement::AcesUp})
    AchievementManager::UnlockAchievement(a, true);
  AchievementManager::GetAchievementInformation(Achievement::AcesUp)->CollectCoins();
  // Each of these calls completes one stage: 5 of 10 is 50 % and 8 of 10 is 80 %, so AnteUp sorts
  // ahead of BuyIn although it is advanced later.
  for (int i = 0; i < 5; ++i) AchievementManager::UnlockAchievement(Achievement::BuyIn);
  for (int i = 0; i < 8; ++i) AchievementManager::UnlockAchievement(Achievement::AnteUp);

  std::vector<Achievement> order;
  for (const auto* record : AchievementsScrollAdapter::SortedRecords()) order.push_back(record->AchievementValue);
  const std::vector<Achievement> head{Achievement::BigBet, Achievement::Rookie, Achievement::Ducks,
                                      Achievement::AnteUp, Achievement::BuyIn};
  // An assertion that stops the test, because begin() + 5 below needs at least five elements.
  ASSERT_GE(order.size(), 31u);
  EXPECT_EQ(std::vector<Achievement>(order.begin(), order.begin() + 5), head);
  EXPECT_EQ(order.back(), Achievement::AcesUp);
}

TEST_F(AchievementDisplaysTest, ProgressReadsDoneOverTotalWithItsBarAndUnderlinesLargeTotals) {
  engine::SceneObject& row = Ui("Row");
  auto& item = row.AddComponent<AchievementListItem>();
  item.progressionDisplay = &TextOn(row, "Progress");
  item.progressBar = &engine::AddUiChild(row, "Bar").AddComponent<engine::Slider>();
  item.progressBarPercentage = &TextOn(row, "Percent");
  struct Case {
    int progression, total;
    std::string text, percent;
    float bar;
  };
  // The first number is the stages still to go: 30 of 40 left means 10 done, hence 10/40 and 25%.
  // A total of 1000 or more switches to the underlined two-line form. For 1 of 3 the bar takes the
  // rounded percent, 0.33, not the exact third.
  for (const Case& c : {Case{30, 40, "10/40", "25%", 0.25f}, Case{7, 10, "3/10", "30%", 0.30f},
                        Case{75000, 100000, "<u>25000</u>\n100000", "25%", 0.25f}, Case{2, 3, "1/3", "33%", 0.33f}}) {
    item.CreateFillBarProgress(c.progression, c.total);
    EXPECT_EQ(item.progressionDisplay->text, c.text);
    EXPECT_EQ(item.progressBarPercentage->text, c.percent);
    EXPECT_FLOAT_EQ(item.progressBar->Value(), c.bar);
  }
  // A time row after 3.7 hours: whole hours over 10.
  item.OverrideListItemWithCustomProgressCounter(3, 10);
  // The override takes the units already done: 3 of 10 is passed on as 7 to go and turned back
  // into 3 done.
  EXPECT_EQ(item.progressionDisplay->text, "3/10");
}

TEST_F(AchievementDisplaysTest, OneCollectPressPaysOnceAndHidesTheButton) {
  engine::SceneObject& row = Ui("Row");
  auto& item = row.AddComponent<AchievementListItem>();
  item.progressionDisplay = &TextOn(row, "Progress");
  item.collectButton = &engine::AddUiChild(row, "Collect").AddComponent<engine::Button>();
  AchievementManager::UnlockAchievement(Achievement::Rookie);
  const auto* record = AchievementManager::GetAchievementInformation(Achievement::Rookie);
  // Reset has to precede SetUnlockState: it clears the click handlers and installs the first two,
  // and SetUnlockState appends the collecting ones.
  item.Reset();
  item.SetUnlockState(1, record->CoinCollectionAvailable(), [record] { record->CollectCoins(); });
  EXPECT_TRUE(item.collectButton->Object().ActiveSelf());
  item.collectButton->onClick.Raise();
  // The row keeps its handlers after the first press, so this runs the collect callback again. The
  // credits stay at one reward because a repeated CollectCoins pays nothing.
  item.collectButton->onClick.Raise();  // a second tap before the list is rebuilt
  EXPECT_EQ(CreditManager::Credits(), record->Reward);
  EXPECT_FALSE(item.collectButton->Object().ActiveSelf());
  // The row's own click handler calls SetUnlockState with a total of 0, which replaces the earlier
  // 1/1.
  EXPECT_EQ(item.progressionDisplay->text, "0/0");
}

class PopUpTest : public AchievementDisplaysTest {
protected:
  void SetUp() override {
    AchievementDisplaysTest::SetUp();
    engine::SceneObject& canvas = Ui("Canvas");
    engine::SceneObject& popUpObject = engine::AddUiChild(canvas, "PopUp");
    engine::SceneObject& moving = engine::AddUiChild(popUpObject, "Moving");
    moving.AddComponent<engine::Button>();
    popUp = &popUpObject.AddComponent<AchievementPopUpItem>();
    popUp->movingObject = moving.Rect();
    popUp->title = &TextOn(moving, "Title");
    popUp->icon = &engine::AddUiChild(moving, "Icon").AddComponent<engine::Image>();
    // Hidden from the start, so an active pop-up in a test means that an unlock has shown it.
    popUpObject.SetActive(false);
    // The display component sits on the canvas, which stays active while the pop-up object is
    // hidden.
    canvas.AddComponent<AchievementPopUpDisplay>().achievementPopUp = popUp;
  }
  AchievementPopUpItem* popUp = nullptr;
};

// The pictures are not in the content catalogue: a picture that never arrives holds nothing back.
TEST_F(PopUpTest, UnlocksShowOneAtATimeForSevenSecondsWithoutWaitingForTheirPictures) {
  AchievementManager::UnlockAchievement(Achievement::Rookie);
  AchievementManager::UnlockAchievement(Achievement::BigBet);
  ASSERT_TRUE(popUp->Object().ActiveSelf());
  EXPECT_EQ(popUp->title->text, "Rookie");
  EXPECT_FALSE(popUp->icon->Object().ActiveSelf());
  // The first unlock is shown at once and does not count as queued; BigBet alone is waiting.
  EXPECT_EQ(AchievementPopUpDisplay::DelayedAchievementsQueue().size(), 1u);
  Frames(68);  // 6.8 s
  EXPECT_EQ(popUp->title->text, "Rookie");
  // Four more steps of 0.1 s make 7.2 s in total, past the seven seconds, so the first pop-up has
  // given way to the queued one.
  Frames(4);
  ASSERT_TRUE(popUp->Object().ActiveSelf());
  EXPECT_EQ(popUp->title->text, "Big Bet");
  // Closing has to work for a pop-up without a close button too.
  popUp->closeBtn = nullptr;
  popUp->Close();
  Frames(2);
  EXPECT_FALSE(popUp->Object().ActiveSelf());
  EXPECT_FALSE(AchievementPopUpDisplay::Animating());
}

TEST_F(PopUpTest, ATapClosesThePopUpAndSuppressedUnlocksAreDropped) {
  AchievementManager::UnlockAchievement(Achievement::Rookie);
  Frames(1);
  popUp->movingObject->Object().GetComponent<engine::Button>()->onClick.Raise();
  // No frame is stepped after the tap, so the pop-up must be hidden within the click itself.
  EXPECT_FALSE(popUp->Object().ActiveSelf());
  AchievementPopUpDisplay::SuppressNotifications(true);
  AchievementManager::UnlockAchievement(Achievement::BigBet);
  EXPECT_FALSE(popUp->Object().ActiveSelf());
}

TEST_F(AchievementDisplaysTest, BadgeHidesAtNoneAndShowsAgainWhenRewardsWait) {
  engine::SceneObject& badge = Ui("Badge");
  engine::SceneObject& icon = engine::AddUiChild(badge, "Icon");
  // Both pointers are still null when the component is added; CheckAchievements skips null ones,
  // so it can run before they are set.
  auto& counter = badge.AddComponent<AchievementCoinCollectionIcon>();
  counter.icon = &icon;
  counter.numberDisplay = &TextOn(icon, "Count");
  counter.CheckAchievements();
  EXPECT_FALSE(icon.ActiveSelf());
  AchievementManager::UnlockAchievement(Achievement::Rookie);
  AchievementManager::UnlockAchievement(Achievement::BigBet);
  // An unlock does not notify the badge, which recounts on enabling and on the menu scene's load,
  // so the test asks for the recount itself.
  counter.CheckAchievements();
  EXPECT_TRUE(icon.ActiveSelf());
  EXPECT_EQ(counter.numberDisplay->text, "2");
}

}  // namespace
