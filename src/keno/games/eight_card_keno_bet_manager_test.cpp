/*
 * Tests the bet rules by pressing on a real game and bet manager, both built by Setup. Bets are
 * written straight to the cards, then NewRound or PressedBefore decides whether the next overview
 * press starts over or raises. Two subscriptions count the bet-change and maximum events, so a
 * test can check what was announced as well as the resulting bets.
 */
#include "keno/games/eight_card_keno_bet_manager.h"

#include <vector>

#include <gtest/gtest.h>

#include "keno/engine/keno_states.h"
#include "keno/engine/keno_test_fixture.h"

namespace {

class EightCardKenoBetManagerTest : public KenoTest {
protected:
  // A game with these card bets and its bet manager; the overview is shown (no card).
  EightCardKenoBetManager& Setup(const std::vector<int>& bets) {
    game = &engine::CreateObject("Game").AddComponent<KenoGame>();
    game->Cards = game->BuildUnsavedCards(static_cast<int>(bets.size()));
    SetBets(bets);
    manager = &engine::CreateObject("Bets").AddComponent<EightCardKenoBetManager>();
    manager->Initialised = true;
    changed = KenoBetManager::OnBetChanged.Subscribe([this] { ++betChanges; });
    atMax = KenoBetManager::OnMaxBetPressed.Subscribe([this] { ++maxPresses; });
    return *manager;
  }
  void SetBets(const std::vector<int>& bets) {
    for (std::size_t i = 0; i < bets.size(); ++i) game->Cards[i]->SetBet(bets[i], false);
  }
  // A new Pick state, then the press that starts the round's overview bets over.
  void NewRound() { StateManager::stateBegins.Raise(&pick); }
  // Marks the manager as already pressed, so the next overview press skips the start-over branch
  // and goes on to the maximum check and the raise.
  void PressedBefore() { manager->HasBetChanged = true; }
  std::vector<int> Bets() const {
    std::vector<int> bets;
    for (const auto& card : game->Cards) bets.push_back(card->Bet);
    return bets;
  }
  // A finished game's hit on card 0, to see whether a press clears the last game.
  void LeaveAHit() {
    // The spot is both picked and drawn to make a hit, and LastGameCleared goes back to false so
    // that a clear would still have work to do.
    game->Cards[0]->Values[0]->SetPicked(true, true);
    game->Cards[0]->Values[0]->SetDrawn(true);
    game->LastGameCleared = false;
  }
  bool HitStillShown() const { return game->Cards[0]->Values[0]->IsHit; }

  KenoGame* game = nullptr;
  EightCardKenoBetManager* manager = nullptr;
  State::Pick pick;
  int betChanges = 0;
  int maxPresses = 0;
  engine::Subscription changed, atMax;
};

TEST_F(EightCardKenoBetManagerTest, OverviewPressesFillEightCardsInOrderThenRaiseFromTheFirst) {
  EightCardKenoBetManager& bets = Setup({3, 5, 0, 8, 0, 0, 0, 0});
  NewRound();
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0})) << "the round's first press starts over";
  // One event is raised directly in the start-over branch, the other comes through OnChangeBet.
  EXPECT_EQ(betChanges, 2);
  // The start-over press already put 1 on the first card, so seven more presses fill the other
  // seven.
  for (int press = 0; press < 7; ++press) bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), (std::vector<int>{2, 1, 1, 1, 1, 1, 1, 1})) << "all at 1: card A, not the card after H";
  // The raise of card A left the rotation at index 1, so these two presses go to the second and
  // third cards.
  bets.IncreaseBet(1);
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), (std::vector<int>{2, 2, 2, 1, 1, 1, 1, 1}));
}

// Each case: bets and the rotation's start before one overview press, the bets and the next
// start after it.
struct WalkCase {
  std::vector<int> before;
  int start;
  std::vector<int> after;
  int next;
};

TEST_F(EightCardKenoBetManagerTest, AnOverviewPressFillsAnEmptyCardFirstAndSkipsCardsAtTheMaximum) {
  const std::vector<WalkCase> cases = {
      {{2, 0, 2, 2}, 0, {2, 1, 2, 2}, 1},  // the empty card, the rotation moves on from A
      {{2, 2, 2, 2}, 2, {2, 2, 3, 2}, 3},
      {{8, 8, 3, 2}, 0, {8, 8, 4, 2}, 3},  // A and B at the maximum are passed over
      {{2, 2, 2, 8}, 3, {3, 2, 2, 8}, 1},  // from D round to A
  };
  EightCardKenoBetManager& bets = Setup({0, 0, 0, 0});
  for (const WalkCase& c : cases) {
    SetBets(c.before);
    // Without this the first case would start over and end at 1, 0, 0, 0 instead of filling the
    // empty card.
    PressedBefore();
    bets.currentCardIndex = c.start;
    bets.IncreaseBet(1);
    EXPECT_EQ(Bets(), c.after) << "from " << ::testing::PrintToString(c.before);
    EXPECT_EQ(bets.currentCardIndex, c.next) << "from " << ::testing::PrintToString(c.before);
  }
}

TEST_F(EightCardKenoBetManagerTest, AtTheMaximumAPressIsIgnoredOrStartsOverWithoutClearingTheLastGame) {
  EightCardKenoBetManager& bets = Setup({8, 8, 8, 8});
  // Two minimum cards make the later reset end at 1, 1, 0, 0, which shows that it follows
  // minimumCards rather than a fixed single card.
  bets.minimumCards = 2;
  PressedBefore();
  LeaveAHit();
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), (std::vector<int>{8, 8, 8, 8}));
  // betOneResetsBetAtMax is still off, so the press returns before it raises an event.
  EXPECT_EQ(betChanges, 0);

  bets.betOneResetsBetAtMax = true;
  bets.IncreaseBet(1);
  EXPECT_EQ(Bets(), (std::vector<int>{1, 1, 0, 0})) << "the minimum cards at 1";
  // This branch raises OnBetChanged itself and does not call OnChangeBet, hence one event where a
  // start-over press gives two.
  EXPECT_EQ(betChanges, 1);
  EXPECT_TRUE(HitStillShown()) << "the last game is not cleared";
}

TEST_F(EightCardKenoBetManagerTest, ALargerStepStopsAtTheMaximumSoTheTableReadsAsAtItsMaximum) {
  EightCardKenoBetManager& bets = Setup({7, 8, 8, 8});
  bets.betPerCardIncrement = 2;
  PressedBefore();
  bets.IncreaseBet();
  // 7 + 2 would be 9, and the cap stores 8. The other cards are at the maximum, so the rotation
  // ends on the first card wherever it starts.
  EXPECT_EQ(Bets(), (std::vector<int>{8, 8, 8, 8}));
  EXPECT_EQ(maxPresses, 1);
  EXPECT_TRUE(bets.IsBetMax());
}

TEST_F(EightCardKenoBetManagerTest, AShownCardStartsAtOneThenRaisesAndGoesRoundPastTheMaximum) {
  EightCardKenoBetManager& bets = Setup({5, 0});
  bets.betPerCardIncrement = 2;
  bets.ActiveCard = game->Cards[0].get();
  NewRound();
  bets.IncreaseBet();
  // The step of 2 plays no part in the first press: the old 5 is replaced by 1, not raised to 7.
  EXPECT_EQ(Bets(), (std::vector<int>{1, 0})) << "the first press on a card of the round";
  game->Cards[0]->SetBet(6, true);
  bets.IncreaseBet();
  // 6 + 2 lands exactly on the maximum, which counts as reaching it and not as going past it.
  EXPECT_EQ(Bets(), (std::vector<int>{8, 0}));
  EXPECT_EQ(maxPresses, 1);
  game->Cards[0]->SetBet(7, true);
  bets.IncreaseBet();
  EXPECT_EQ(Bets(), (std::vector<int>{1, 0})) << "9 is past 8";
  EXPECT_EQ(bets.TotalBet(), 1) << "no bonus bet";
}

}  // namespace
