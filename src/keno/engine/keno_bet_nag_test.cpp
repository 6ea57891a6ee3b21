/*
 * Raises pick, bet and state events by hand and reads the prompt's text, visibility and flashing
 * flag back. One unsaved card stands as the active card, and the state objects are passed straight
 * to the event, so a test picks its own order of rounds.
 */
#include "keno/engine/keno_bet_nag.h"

#include <gtest/gtest.h>

#include "engine/text.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_test_fixture.h"

namespace {

class KenoBetNagTest : public KenoTest {
protected:
  void SetUp() override {
    KenoTest::SetUp();
    game = &engine::CreateObject("Game").AddComponent<KenoGame>();
    bets = &game->Object().AddComponent<KenoBetManager>();
    engine::SceneObject& object = engine::CreateObject("Nag");
    prompt = &object.AddComponent<engine::Text>();
    nag = &object.AddComponent<KenoBetNag>();
    nag->preBetText = "PLACE YOUR BET";
    nag->preBetTextRD = "PLAY AGAIN";
    nag->betText = "MARK 2 TO 10 SPOTS";
    nag->betTextRD = "CHANGE BET OR MARK SPOTS";
    nag->pickText = "TOUCH START";
    nag->pickMinSpotsReachedText = "MARK AT LEAST 2 SPOTS";
    nag->pickMaxSpotsReachedText = "10 SPOTS MARKED";
    nag->gameText = "GOOD LUCK";
    nag->appendText = " OR BET MAX";
    nag->appendPickText = true;
    Step();
    game->Cards = game->BuildUnsavedCards(1);
    game->ActiveCardIndex = 0;
    bets->Initialise(game->Cards);
    bets->ActiveCard = game->Cards[0].get();
  }

  void Mark(int spots) {
    // Marks exactly 1 to spots, whatever was marked before. The silent marks call no card
    // callback, so the prompt hears of the change once, from the event below.
    game->Cards[0]->ClearPicks();
    for (int n = 1; n <= spots; ++n) game->Cards[0]->GetBoardValue(n)->SetPicked(true, true);
    KenoGame::OnActiveCardPicksChanged.Raise(spots);
  }

  KenoGame* game = nullptr;
  KenoBetManager* bets = nullptr;
  engine::Text* prompt = nullptr;
  KenoBetNag* nag = nullptr;
  State::Pick pick;
  State::Draw draw;
  State::Rollup rollup;
};

TEST_F(KenoBetNagTest, ThePromptFollowsTheSpotsOfTheActiveCard) {
  // Each case expects another text than the one before it, so a prompt that missed an event fails.
  // Only the pick text has its append flag set, hence the longer text at 2 spots.
  const std::pair<int, const char*> cases[] = {
      {10, "10 SPOTS MARKED"}, {1, "MARK AT LEAST 2 SPOTS"}, {2, "TOUCH START OR BET MAX"}, {0, "MARK AT LEAST 2 SPOTS"}};
  for (auto [spots, shown] : cases) {
    Mark(spots);
    EXPECT_EQ(prompt->text, shown) << spots << " spots";
  }
  game->Cards[0]->Bet = bets->maxBet;
  KenoBetManager::OnBetChanged.Raise();
  Mark(3);
  EXPECT_EQ(prompt->text, "TOUCH START") << "nothing appended at the maximum bet";
  // Below the maximum bet a refresh would append the bet text again, so the bare text shows that
  // nothing was refreshed.
  game->Cards[0]->Bet = 0;
  Mark(4);
  EXPECT_EQ(prompt->text, "TOUCH START") << "a card without a bet keeps the prompt";
}

TEST_F(KenoBetNagTest, ThePickPromptAfterACompletedRoundDiffersFromTheFirst) {
  StateManager::stateBegins.Raise(&pick);
  EXPECT_EQ(prompt->text, "PLACE YOUR BET");
  StateManager::stateBegins.Raise(&draw);
  EXPECT_EQ(prompt->text, "GOOD LUCK");
  EXPECT_FALSE(nag->IsFlashing);
  // The rollup is what makes the round count as completed; the test below goes from draw to pick
  // without it and gets the first prompt.
  StateManager::stateBegins.Raise(&rollup);
  StateManager::stateBegins.Raise(&pick);
  EXPECT_EQ(prompt->text, "PLAY AGAIN");
  EXPECT_TRUE(nag->IsFlashing);
  KenoBetManager::OnBetChanged.Raise();
  EXPECT_EQ(prompt->text, "CHANGE BET OR MARK SPOTS");
}

TEST_F(KenoBetNagTest, FlashingTogglesThePromptAndAZeroRateKeepsItShown) {
  StateManager::stateBegins.Raise(&pick);
  ASSERT_TRUE(nag->IsFlashing);
  const bool first = prompt->Enabled();
  // With the default rate of 0.5 this steps 0.52 seconds: past one toggle, short of a second.
  StepSeconds(nag->flashRate + 0.02);
  EXPECT_NE(prompt->Enabled(), first);
  nag->flashRate = 0.0f;
  // Draw ends the running flash, so the following pick starts one at the zero rate.
  StateManager::stateBegins.Raise(&draw);
  StateManager::stateBegins.Raise(&pick);
  prompt->SetEnabled(true);
  StepSeconds(2.0);
  EXPECT_TRUE(prompt->Enabled());
  EXPECT_EQ(prompt->text, "PLACE YOUR BET");
}

}  // namespace
