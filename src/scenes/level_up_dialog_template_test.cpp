/*
 * Instantiates the registered level-up dialog for chosen levels and checks its texts, its sound
 * and the player's balance. SetUp supplies what the dialog draws on: the sound, the level table,
 * the template and 1000 coins. Open then writes the level and experience into the shared user
 * record before it instantiates, so the dialog finds them there.
 */
#include "scenes/level_up_dialog_template.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefab.h"
#include "engine/text.h"
#include "lobby/level_up_dialog.h"
#include "poker/round/panel_test_fixture.h"
#include "shell/app_audio.h"

namespace {

// The packaged level-up dialog over the player's record, the level table and the app's sounds.
class LevelUpDialogTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    NewPool();
    engine::CreateObject("AppAudio").AddComponent<AppAudio>().levelUp = Clip("levelUp");
    engine::CreateObject("Levels").AddComponent<XPLevelProgression>();
    Frame();
    scenes::RegisterLevelUpDialogTemplate();
    GiveCoins(1000);
  }

  static LevelUpDialog& Open(int level, int xp) {
    FederatedUserSystem::GetUser().level = level;
    FederatedUserSystem::GetUser().xp = xp;
    engine::SceneObject& parent = engine::CreateObject("Dialogs");
    auto& dialog = *engine::Prefab::Make("LevelUpDialog")->Instantiate(parent).GetComponent<LevelUpDialog>();
    // The prefab is instantiated directly here, so the test makes the OnCreated call itself.
    dialog.OnCreated();
    Frame();
    return dialog;
  }
};

TEST_F(LevelUpDialogTest, ShowsTheLevelRowWithTheHintOnlyAtLevelTwoAndTheTopLevelText) {
  struct Case {
    int level;
    int xp;
    const char* reward;
    bool hint;
    bool maxed;
  };
  // In these rows the reward is 25 coins per level: 2 x 25 = 50, 3 x 25 = 75, 255 x 25 = 6375.
  for (const Case& c : {Case{2, 2, "50 COINS", true, false}, Case{3, 31, "75 COINS", false, false},
                        Case{255, 12700830, "6375 COINS", false, true}}) {
    SCOPED_TRACE(c.level);
    // Forgets the previous case's sound, so the list below must hold this dialog's one clip.
    Device().Clear();
    LevelUpDialog& dialog = Open(c.level, c.xp);
    EXPECT_EQ(dialog.levelNumber->text, std::to_string(c.level));
    EXPECT_EQ(dialog.reward->text, c.reward);
    EXPECT_EQ(dialog.TutorialMessage->ActiveSelf(), c.hint);
    EXPECT_EQ(dialog.maxLevelText->ActiveSelf(), c.maxed);
    EXPECT_EQ(dialog.levelUpText->ActiveSelf(), !c.maxed);
    EXPECT_EQ(Device().PlayedClips(), std::vector<std::string>{"levelUp"});
  }
}

TEST_F(LevelUpDialogTest, ALevelWithoutARowKeepsTheDefaultTextsAndShowsNoCoins) {
  LevelUpDialog& dialog = Open(300, 100);
  EXPECT_EQ(dialog.rewardAmount, 0);
  EXPECT_EQ(dialog.reward->text, "");
  EXPECT_EQ(dialog.levelNumber->text, "");
  EXPECT_FALSE(dialog.TutorialMessage->ActiveSelf());
}

TEST_F(LevelUpDialogTest, ClosingPaysNothingMoreTheCoinsCameWithTheLevel) {
  LevelUpDialog& dialog = Open(2, 2);
  EXPECT_EQ(dialog.rewardAmount, 50);
  dialog.Close();
  // Leaves time for a late payment to show; a second award would make the balance 1050.
  Run(2.0f);
  EXPECT_EQ(CreditManager::Credits(), 1000);
}

}  // namespace
