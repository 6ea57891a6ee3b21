/*
 * Checks how presses change card bets, the bonus and the change events. Each case builds a game
 * with given bets through Setup, calls the manager directly and compares the full list of bets, so
 * an unwanted change to a neighbouring card shows up too. NewRound raises a Pick state, which
 * makes the next press count as the first of its round.
 */
#include "keno/engine/keno_bet_manager.h"

#include <vector>

#include <gtest/gtest.h>

#include "keno/engine/keno_states.h"
#include "keno/engine/keno_test_fixture.h"

namespace {

class KenoBetManagerTest : public KenoTest {
protected:
  // A game of that many cards with these bets, its bet manager, and the card shown (or none).
  KenoBetManager& Setup(const std::vector<int>& bets, int activeCard, bool withBonusBet = false) {
    game = &engine::CreateObject("Game").AddComponent<KenoGame>();
    game->Cards = game->BuildUnsavedCards(static_cast<int>(bets.size()));
    for (std::size_t i = 0; i < bets.size(); ++i) game->Cards[i]->SetBet(bets[i], false);
    engine::SceneObject& object = engine::CreateObject("Bets");
    manager = withBonusBet ? &object.AddComponent<KenoBetManagerWithBonusBet>() : &object.AddComponent<KenoBetManager>();
    // Set by hand because calling Initialise would overwrite the bets given to Setup.
    manager->Initialised = true;
    // A negative index leaves no active card, which selects the overview behaviour.
    manager->ActiveCard = activeCard >= 0 ? game->Cards[static_cast<std::size_t>(activeCard)].get() : nullptr;
    // Subscribed last, so betChanges counts from 0 after the set-up.
    changed = KenoBetManager::OnBetChanged.Subscribe([this] { ++betChanges; });
    return *manager;
  }
  // A new Pick state: the first press of the round comes next.
  void NewRound() { StateManager::stateBegins.Raise(&pick); }
  std::vector<int> Bets() const {
    std::vector<int> bets;
    for (const auto& card : game->Cards) bets.push_back(card->Bet);
    return bets;
  }

  KenoGame* game = nullptr;
  KenoBetManager* manager = nullptr;
  // Passed by pointer to the state event, so it lives as long as the fixture.
  State::Pick pick;
  int betChanges = 0;
  engine::Subscription changed;
};

TEST_F(KenoBetManagerTest, TheFirstBetOnePressOfARoundGivesOneThenItCountsUpAndWraps) {
  KenoBetManager& bets = Setup({5}, 0);
  NewRound();
  // The old bet of 5 is replaced by 1, not raised to 6.
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), std::vector<int>{1});
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), std::vector<int>{2});
  int maxPresses = 0;
  auto atMax = KenoBetManager::OnMaxBetPressed.Subscribe([&] { ++maxPresses; });
  // Six presses take 2 to 8. The maximum is announced only by the last of them, hence one count.
  for (int i = 0; i < 6; ++i) bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), std::vector<int>{8});
  EXPECT_EQ(maxPresses, 1);
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), std::vector<int>{1});
  // A new round starts over at 1 again.
  bets.IncreaseBet(1);
  // The press above leaves 2, so the 1 expected below can only come from starting over, since
  // going on would give 3.
  NewRound();
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), std::vector<int>{1});
}

TEST_F(KenoBetManagerTest, OverviewPressesStartOverThenRaiseTheCardsInTurn) {
  KenoBetManager& bets = Setup({3, 3, 3, 3}, -1);
  NewRound();
  // All four old bets are dropped before the first card receives 1.
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), (std::vector<int>{1, 0, 0, 0}));
  for (int i = 0; i < 3; ++i) bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), (std::vector<int>{1, 1, 1, 1}));
  // The turn has come back to the first card, which goes to 2 while the rest wait.
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), (std::vector<int>{2, 1, 1, 1}));
}

TEST_F(KenoBetManagerTest, AnOverviewAtTheMaximumChangesNothingUnlessItResets) {
  KenoBetManager& bets = Setup({8, 8}, -1);
  NewRound();
  // Marks the round's first press as done; otherwise the press would zero the bets instead of
  // meeting the maximum.
  bets.HasBetChanged = true;
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), (std::vector<int>{8, 8}));
  EXPECT_EQ(betChanges, 0);
  bets.betOneResetsBetAtMax = true;
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), (std::vector<int>{0, 0}));
  // The reset raises the event once, and the earlier ignored press raised none.
  EXPECT_EQ(betChanges, 1);
}

TEST_F(KenoBetManagerTest, PerCardOperations) {
  KenoBetManager& bets = Setup({8, 0, 2, 0}, -1);
  // 8 wraps to the initial bet of 1, 2 becomes 3, and the cards at 0 are skipped.
  bets.IncreaseAllBets();
  EXPECT_EQ(Bets(), (std::vector<int>{1, 0, 3, 0}));
  // Here the cards at 0 take part as well and become 1.
  bets.MultiIncreaseBet(1);
  EXPECT_EQ(Bets(), (std::vector<int>{2, 1, 4, 1}));
  bets.MultiMaxBet();
  EXPECT_EQ(Bets(), (std::vector<int>{8, 8, 8, 8}));
  EXPECT_TRUE(bets.IsBetMax());
  EXPECT_EQ(bets.TotalBet(), 32);
}

TEST_F(KenoBetManagerTest, IncrementCardsPlaysTheNextCardAtTheFirstBetThenWrapsToTheMinimum) {
  KenoBetManager& bets = Setup({2, 2, 0, 0, 0, 0, 0, 0}, -1);
  bets.IncrementCardsBet();
  EXPECT_EQ(Bets(), (std::vector<int>{2, 2, 2, 0, 0, 0, 0, 0}));
  // Three cards are in play, so five more presses reach all eight.
  for (int i = 0; i < 5; ++i) bets.IncrementCardsBet();
  EXPECT_EQ(game->EnabledCards(), 8);
  // With no card left to add, those after the default minimum of one go back to 0.
  bets.IncrementCardsBet();
  EXPECT_EQ(Bets(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(KenoBetManagerTest, BonusBets) {
  KenoBetManager& plain = Setup({2, 3}, -1);
  plain.bonusMode = KenoBetManager::BonusBetMode::MatchBet;
  plain.SetBonusBet();
  // Bets of 2 and 3 sum to 5, and the bonus matches that sum.
  EXPECT_EQ(plain.TotalBet(), 10);
  plain.bonusMode = KenoBetManager::BonusBetMode::MatchSingleHand;
  plain.SetBonusBet();
  // The bonus now matches only the first card, so the total is 5 plus 2.
  EXPECT_EQ(plain.TotalBet(), 7);

  // Setup creates another game and manager below, so the first pair is cleared away.
  engine::Engine::Reset();
  ResetKeno();
  auto& withBonus = static_cast<KenoBetManagerWithBonusBet&>(Setup({8, 8, 8, 8}, -1, true));
  // Copies the first card's 8 into the bonus: 32 plus 8 gives 40, the maximum for four cards and a
  // bonus.
  withBonus.OnChangeBet();
  EXPECT_EQ(withBonus.TotalBet(), 40);
  EXPECT_TRUE(withBonus.IsBetMax());
}

TEST_F(KenoBetManagerTest, InitialiseBetsTheFirstCardsAndAnnouncesIt) {
  KenoBetManager& bets = Setup({0, 0, 0, 0}, -1);
  // Cleared so that the check below proves Initialise sets it.
  bets.Initialised = false;
  bets.initialCards = 2;
  bets.initialBet = 3;
  bets.Initialise(game->Cards);
  EXPECT_EQ(Bets(), (std::vector<int>{3, 3, 0, 0}));
  EXPECT_TRUE(bets.Initialised);
  EXPECT_EQ(betChanges, 1);
}

}  // namespace
