#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/purchase_dialog.h"
#include "engine/button.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/bet_denom_select_dialog.h"
#include "platform/url_opener.h"
#include "poker/round/bet_denom_select_button.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/register_all.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/dialog_system.h"

namespace {

// The dialogs filled from remote configuration over the one-hand screen, opened through the app's
// dialog manager.
class InformationDialogTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    ResetBuiltScreen();
    BetDenomSelectDialog::ResetForTests();
    platform::UrlOpener::Install(opener_);
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
    engine::SceneManager::Instance().Load("Poker_SinglePlay");
    Frames(10);
    for (int i = 0; i < 1000 && !DialogSystem::dialogsInitialised; ++i) Frame();
    ASSERT_TRUE(DialogSystem::dialogsInitialised);
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetBuiltScreen();
    platform::UrlOpener::ResetForTests();
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // Sets the remote values as fetched, then opens the dialog.
  template <typename T>
  static T* Open(std::map<std::string, std::string> remote = {}) {
    RemoteConfigManager::SetActivatedValues(std::move(remote));
    DialogSystem::Push<T>(DialogSystem::OpenMethod::Stack);
    Frames(20);
    return DialogSystem::Find<T>();
  }

  std::shared_ptr<platform::RecordingUrlOpener> opener_ = std::make_shared<platform::RecordingUrlOpener>();
};

// ---- denomination chooser

TEST_F(InformationDialogTest, TheChooserHidesExactlyTheBlacklistedAmountsAndAlwaysWritesItsHeader) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> remote;
    std::vector<int> hidden;
  };
  const std::string key = BetDenomSelectDialog::kBlacklistKey;
  const std::vector<Case> cases{
      {"missing key", {}, {}},
      {"empty list", {{key, R"({"blacklist": []})"}}, {}},
      {"no list", {{key, R"({"other": [1]})"}}, {}},
      {"unreadable", {{key, "[1, 5"}}, {}},
      {"two amounts, in any order, twice", {{key, R"({"blacklist": [5, 1, 5]})"}}, {1, 5}},
      {"every amount", {{key, R"({"blacklist": [1, 5, 25, 100, 500, 2500]})"}}, {1, 5, 25, 100, 500, 2500}},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BetDenomSelectDialog* dialog = Open<BetDenomSelectDialog>(c.remote);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->header->text, "CHOOSE YOUR CREDIT AMOUNT");
    ASSERT_EQ(dialog->amountButtons.size(), 6u);
    for (const engine::Button* button : dialog->amountButtons) {
      const int bet = button->GetComponent<BetDenomSelectButton>()->bet;
      const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), bet) != c.hidden.end();
      EXPECT_EQ(button->Object().ActiveSelf(), !hidden) << bet;
    }
    // The way out and the store stay whatever the list holds.
    EXPECT_TRUE(dialog->closeButton->Object().ActiveInHierarchy());
    EXPECT_TRUE(dialog->Object().FindInSubtree("BetDenomStore")->ActiveInHierarchy());
    dialog->Close();
    Frames(20);
  }
}

TEST_F(InformationDialogTest, TheStoreButtonClosesTheChooserAndOpensTheStorePlacedAsTheChooser) {
  BetDenomSelectDialog* chooser = Open<BetDenomSelectDialog>();
  ASSERT_NE(chooser, nullptr);
  chooser->Object().FindInSubtree("BetDenomStore")->GetComponent<engine::Button>()->onClick.Raise();
  Frames(20);
  EXPECT_EQ(DialogSystem::Find<BetDenomSelectDialog>(), nullptr);
  const PurchaseDialog* store = DialogSystem::Find<PurchaseDialog>();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->PlacementName(), "BetDenomSelectDialog");
}

}  // namespace
