#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/round/double_up_manager.h"
#include "poker/round/double_up_state_manager.h"
#include "poker/round/double_up_ui_manager.h"
#include "poker/round/message_switcher.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/poker_screen.h"
#include "scenes/register_all.h"

namespace {

class PokerTablePiecesTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    ResetScreens();
    engine::Random::InitState(11);
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetScreens();
  }
  static void ResetScreens() {
    ResetBuiltScreen();
    DoubleUpManager::ResetInstance();
    DoubleUpUIManager::ResetInstance();
    DoubleUpStateManager::ResetDoubleUpInstance();
  }
  static void Load(const std::string& name) {
    engine::SceneManager::Instance().Load(name);
    for (int i = 0; i < 10; ++i) Frame();
  }
  static const MessageSwitcher* FooterStrip() {
    const engine::SceneObject* footer = engine::SceneManager::Instance().FindObject("Footer");
    return footer ? footer->GetComponent<MessageSwitcher>() : nullptr;
  }
};

TEST_F(PokerTablePiecesTest, TheHundredHandScreensFooterNamesTheirMaximumBet) {
  for (const scenes::PokerScreen& screen : scenes::AllPokerScreens()) {
    if (screen.game != Game::Corlith && screen.game != Game::Lumbreck100 && screen.game != Game::CorlithWheel)
      continue;
    SCOPED_TRACE(screen.sceneName);
    Load(screen.sceneName);
    const MessageSwitcher* strip = FooterStrip();
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(BetManager::_instance(), nullptr);
    const std::string expected =
        "BET " + std::to_string(BetManager::_instance()->GetMaximumTotalBet()) + " FOR THE TOP AWARD";
    EXPECT_NE(expected, "BET 0 FOR THE TOP AWARD");
    EXPECT_EQ(strip->text->text, expected);
  }
}

}  // namespace
