/*
 * Drives the prompt through real card picks, bets and raised state events, then reads its text and
 * flashing flag. SetUp builds the game, the bet manager and the prompt, and the helpers give the
 * four cards equal spots and bets. Expected texts are the component's defaults, so changing those
 * defaults breaks these tests.
 */
#include "keno/engine/ombrisk_bet_nag.h"

#include <gtest/gtest.h>

#include "engine/text.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_test_fixture.h"

namespace {

// Four cards with the bonus bet; the prompt on its own object.
class OmbriskBetNagTest : public KenoTest {
protected:
  void SetUp() override {
    KenoTest::SetUp();
    game = &engine::CreateObject("Game").AddComponent<KenoGame>();
    bets = &game->Object().AddComponent<KenoBetManagerWithBonusBet>();
    engine::SceneObject& object = engine::CreateObject("Nag");
    prompt = &object.AddComponent<engine::Text>();
    nag = &object.AddComponent<OmbriskBetNag>();
    Step();
    game->Cards = game->BuildUnsavedCards(4);
  }

  void MarkAll(int spots) const {
    for (const auto& card : game->Cards) {
      // Old picks go first, so each card ends with exactly the spots from 1 to the given count.
      card->ClearPicks();
      for (int n = 1; n <= spots; ++n) card->GetBoardValue(n)->SetPicked(true, false);
    }
  }
  void BetAll(int bet) const {
    for (const auto& card : game->Cards) card->SetBet(bet, true);
    bets->OnChangeBet();
  }

  KenoGame* game = nullptr;
  KenoBetManager* bets = nullptr;
  engine::Text* prompt = nullptr;
  OmbriskBetNag* nag = nullptr;
};

TEST_F(OmbriskBetNagTest, ThePromptFollowsTheTotalBetAndTheSpotsOfEveryCard) {
  MarkAll(3);
  BetAll(8);
  ASSERT_EQ(bets->TotalBet(), 40);
  EXPECT_EQ(prompt->text, "TOUCH START");
  // The fourth card drops from three spots to two, and one card below the minimum is enough to
  // change the prompt.
  game->Cards[3]->GetBoardValue(3)->SetPicked(false, false);
  EXPECT_EQ(prompt->text, "MARK YOUR SPOTS - PLAY 40 CREDITS");
  game->Cards[3]->GetBoardValue(3)->SetPicked(true, false);
  BetAll(2);
  EXPECT_EQ(prompt->text, "INCREASE BET OR TOUCH START - PLAY 40 CREDITS");
}

TEST_F(OmbriskBetNagTest, ThePromptIsSilentDuringTheTutorialAndFromTheDrawToTheNextPick) {
  MarkAll(3);
  BetAll(8);
  ASSERT_TRUE(nag->IsFlashing);
  engine::SceneObject& tutorial = EnableIdleTutorial();
  BetAll(2);
  EXPECT_FALSE(nag->IsFlashing);
  EXPECT_FALSE(prompt->Enabled());
  // The tutorial check returns before RefreshText, so the text of the earlier bet of 8 remains
  // although the bets are now 2.
  EXPECT_EQ(prompt->text, "TOUCH START");
  tutorial.SetActive(false);

  State::Draw draw;
  StateManager::stateBegins.Raise(&draw);
  EXPECT_FALSE(nag->IsFlashing);
  // This pick change is ignored while waitingForGame is set. The shortfall shows only when the
  // next Pick has the cards checked again.
  game->Cards[0]->GetBoardValue(3)->SetPicked(false, false);
  EXPECT_FALSE(nag->IsFlashing) << "waits for the next Pick";
  State::Pick pick;
  StateManager::stateBegins.Raise(&pick);
  // The Pick event only sets isPickState; the waiting routine needs this step to resume and
  // refresh the prompt.
  Step();
  EXPECT_TRUE(nag->IsFlashing);
  EXPECT_EQ(prompt->text, "MARK YOUR SPOTS - PLAY 40 CREDITS");
}

}  // namespace
