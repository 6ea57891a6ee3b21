/*
 * Loads poker screens through the scene manager and checks the objects and texts that result. One
 * test walks the registered screens of three games and compares each footer with the live bet
 * manager. The other registers a screen from a description made here and follows its own hand row,
 * bet buttons and overlay into the dealer and the game panel. The singletons both tests read are
 * filled by loading a scene, so a load has to come before any lookup.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/round/bet_button.h"
#include "poker/round/dealer.h"
#include "poker/round/double_up_manager.h"
#include "poker/round/double_up_state_manager.h"
#include "poker/round/double_up_ui_manager.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/hand_interface.h"
#include "poker/round/message_switcher.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/poker_screen.h"
#include "scenes/register_all.h"
#include "scenes/screen_widgets.h"
#include "scenes/built_screen_test_fixture.h"

namespace {

class PokerTablePiecesTest : public BuiltScreenTest {
protected:
  // Calls PanelTest directly, so a SetUp that BuiltScreenTest might define is not run by this
  // call. Registration comes last, after the reset, because Load finds a screen by its registered
  // name.
  void SetUp() override {
    PanelTest::SetUp();
    ResetScreens();
    // A fixed seed makes the random draws repeat from run to run.
    engine::Random::InitState(11);
    RegisterScreens();
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetScreens();
  }
  static void ResetScreens() {
    ResetScreenAndDoubleUp();
  }
  // The ten frames let work that runs after the build, such as filling the footer, happen before a
  // test looks.
  static void Load(const std::string& name) {
    engine::SceneManager::Instance().Load(name);
    for (int i = 0; i < 10; ++i) Frame();
  }
  // Answers null both when the footer object is absent and when it carries no switcher, so one
  // check by the caller covers both.
  static const MessageSwitcher* FooterStrip() {
    const engine::SceneObject* footer = engine::SceneManager::Instance().FindObject("FooterMessage");
    return footer ? footer->GetComponent<MessageSwitcher>() : nullptr;
  }
};

// The trace names the screen in a failure, since one loop covers them all; a failed ASSERT ends
// the test and leaves the later screens unchecked.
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
    // A maximum of zero would let the strip and the expected text agree on a meaningless line, so
    // zero is ruled out first.
    EXPECT_NE(expected, "BET 0 FOR THE TOP AWARD");
    EXPECT_EQ(strip->text->text, expected);
  }
}

// A reel-like description: a hand row without card slots, two line buttons and a pay-line overlay.
scenes::PokerFamily ReelLikeFamily() {
  scenes::PokerFamily family = scenes::PlainPokerFamily();
  family.sceneBase = "TestReels";
  // The five lines set here are what the footer's line count shows later.
  family.addBetManager = [](engine::SceneObject& o, const scenes::PokerScreen&) -> BetManager& {
    auto& bets = o.AddComponent<LineBetManager>();
    bets.MaxLines = 5;
    return bets;
  };
  family.addMainHandRow = [family](engine::SceneObject& content, const scenes::PokerScreen&, const scenes::WinRowPiece&) {
    engine::SceneObject& row = engine::AddUiChild(content, "ReelRow");
    engine::SceneObject& label = engine::AddUiChild(row, "ReelLabel");
    scenes::MainHandPiece piece;
    piece.label = &scenes::AddText(label, "", 20);
    piece.area = &row;
    piece.hand.object = &row;
    piece.hand.hand = &row.AddComponent<Hands::Hand>();
    row.AddComponent<HandInterface>();
    return piece;
  };
  // The order counts: the test reads the lines button at index 0 and the bet button at index 1.
  family.betButtons = [](const scenes::PokerScreen&) {
    return std::vector<scenes::BetButtonSpec>{
        {"LinesButton", "LINES", static_cast<int>(BetButton::BetType::IncrementLines), 100.0f, false},
        {"BetPerLineButton", "BET", static_cast<int>(BetButton::BetType::IncrementBetPerLine), 100.0f, false}};
  };
  family.addHandsOverlay = [](engine::SceneObject& overlay, const scenes::TablePieces&) {
    engine::AddUiChild(overlay, "PayLines");
  };
  family.footerMessages = {"BET <maxBet> ON <lines> LINES"};
  return family;
}

TEST_F(PokerTablePiecesTest, ADescriptionWithItsOwnHandRowButtonsAndOverlayBuildsJustThose) {
  // Static because the screen points to the family and the registered builder uses the screen
  // beyond this function's stack.
  static const scenes::PokerFamily family = ReelLikeFamily();
  static const scenes::PokerScreen screen{Game::Spin, 1, "TestReels", &family};
  engine::SceneManager::Instance().RegisterBuilder(screen.sceneName,
                                                   [](engine::Scene& scene) { scenes::BuildPokerScreen(scene, screen); });
  Load(screen.sceneName);
  engine::SceneManager& scenesLoaded = engine::SceneManager::Instance();
  EXPECT_EQ(scenesLoaded.FindObject("Card0"), nullptr) << "no five card slots";
  EXPECT_EQ(scenesLoaded.FindObject("HandArea"), nullptr);

  const engine::SceneObject* row = scenesLoaded.FindObject("ReelRow");
  ASSERT_NE(row, nullptr);
  ASSERT_NE(Dealer::_instance(), nullptr);
  EXPECT_EQ(Dealer::_instance()->hands.front(), row->GetComponent<Hands::Hand>());
  const engine::SceneObject* payLines = scenesLoaded.FindObject("PayLines");
  ASSERT_NE(payLines, nullptr);
  EXPECT_EQ(payLines->Parent()->Parent(), row) << "the overlay lies over the hand row";

  const GameInterface* panel = scenesLoaded.FindObject("Game")->GetComponentInChildren<GameInterface>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->betBtns.size(), 2u);
  EXPECT_EQ(panel->betBtns[0]->betType, BetButton::BetType::IncrementLines);
  EXPECT_EQ(panel->betBtns[1]->betType, BetButton::BetType::IncrementBetPerLine);
  EXPECT_EQ(scenesLoaded.FindObject("BetOneButton"), nullptr);
  EXPECT_EQ(scenesLoaded.FindObject("BetMaxButton"), nullptr);

  EXPECT_EQ(FooterStrip()->text->text, "BET 25 ON 5 LINES");
  LineBetManager* lines = LineBetManager::_instance();
  ASSERT_NE(lines, nullptr);
  // Raises the click event itself, without a pointer. The count then reads 2, while the footer
  // above already showed 5, the limit and not the lines in play.
  panel->betBtns[0]->Button()->onClick.Raise();
  EXPECT_EQ(lines->LinesBet(), 2);
}

}  // namespace
