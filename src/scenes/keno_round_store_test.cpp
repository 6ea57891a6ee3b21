// A keno round stored whole as its draw begins, on every keno screen of the app.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "economy/round_stake.h"
#include "engine/log.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/games/glm_keno_game.h"
#include "keno/games/keno_ondrith_game.h"
#include "scenes/keno_scene_test_fixture.h"
#include "services/web/federated_user_system.h"
#include "services/web/user_data.h"

namespace {

class KenoRoundStoreTest : public KenoSceneTest {
protected:
  // Every card quick-picked at the highest bet, at the fastest draw.
  static void SetUpCards(int spots) {
    KenoGameInterface::SetGameSpeedIndex(2);
    for (const auto& card : KenoGame::Instance()->Cards) card->QuickPick(spots);
    KenoBetManager::Instance()->MultiMaxBet();
  }
  static void PressStart() { KenoGameInterface::Instance()->startButton->Click(); }
  // Frames until the predicate holds, at most two minutes of game time.
  template <typename Pred>
  static void Until(Pred pred) {
    for (int i = 0; i < 7200 && !pred(); ++i) Step();
  }
};

struct Screen {
  const char* scene;
  int spots;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.scene << ", " << screen.spots << " spots"; }

class KenoRoundStoreScreenTest : public KenoRoundStoreTest, public ::testing::WithParamInterface<Screen> {};

// From its draw's start until the next pick, nothing of a round is paid any more: the balance,
// the experience and the stake stay as they were, and what the round shows is what it stored.
TEST_P(KenoRoundStoreScreenTest, TheWholeRoundIsStoredAsItsDrawBeginsAndShowsWhatItStored) {
  constexpr int kRounds = 6;
  GiveCoins(100'000);
  LoadScene(GetParam().scene);
  SetUpCards(GetParam().spots);
  // The extra ball and a multiplier ball of 3 in the first round.
  if (KenoOndrithGame* ondrith = KenoOndrithGame::Instance()) ondrith->forceOndrith = true;
  if (GLMKenoGame* glintmark = GLMKenoGame::Instance()) glintmark->DebugMultiplier = 3;
  engine::LogCapture log;
  bool anyWin = false;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    const std::int64_t before = CreditManager::Credits();
    PressStart();
    // The Varnel screens hold the draw a second while a multiplier comes due.
    Until([] { return RoundStake::InPlay() == 0; });
    ASSERT_TRUE(In<State::Draw>());
    const std::int64_t stored = CreditManager::Credits();
    const int xp = FederatedUserSystem::GetUser().xp;
    Step();
    Until([] { return InPick(); });
    ASSERT_TRUE(InPick());
    EXPECT_EQ(CreditManager::Credits(), stored);
    EXPECT_EQ(FederatedUserSystem::GetUser().xp, xp);
    anyWin = anyWin || stored > before - KenoBetManager::Instance()->TotalBet();
  }
  EXPECT_TRUE(anyWin) << "no round won: nothing shown to compare";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "stored")) << "a round showed another win than it stored";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, KenoRoundStoreScreenTest,
    ::testing::Values(Screen{"ClassicKeno", 6}, Screen{"EightCard", 6}, Screen{"FourCardOmbrisk", 6},
                      Screen{"MultiCardKeno", 6}, Screen{"FourCardKeno", 6}, Screen{"Ondrith", 8},
                      Screen{"AmbrelKeno", 8}, Screen{"GorrowKeno", 6}, Screen{"FourCardGorrow", 6},
                      Screen{"VLKeno", 6}, Screen{"FourCardVLKeno", 6}, Screen{"FourCardGlintmark", 6},
                      Screen{"FourCardAmbrel", 8}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.scene); });

}  // namespace
