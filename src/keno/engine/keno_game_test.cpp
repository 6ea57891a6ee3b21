/*
 * Checks the draw, the picks and the cards by driving them directly, mostly with fixed random
 * seeds. The fixture's tests build a game with fresh cards, call its methods and read back its
 * bags, cards and static events. The KenoCard tests need no game: they make a card on the stack
 * and count its callbacks. Seeds, event handlers and log captures have to be in place before the
 * calls they govern or watch.
 */
#include "keno/engine/keno_game.h"

#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/random.h"
#include "keno/engine/keno_test_fixture.h"
#include "tutorials/keno_tutorial.h"

namespace {

class KenoGameTest : public KenoTest {
protected:
  // Drawn reads the member set here, so it needs this call first.
  KenoGame& MakeGame(int cards) {
    game = &engine::CreateObject("Game").AddComponent<KenoGame>();
    game->Cards = game->BuildUnsavedCards(cards);
    return *game;
  }
  std::vector<int> Drawn() const { return {game->CurrentDrawBag.begin(), game->CurrentDrawBag.end()}; }
  KenoGame* game = nullptr;
};

TEST_F(KenoGameTest, EveryDrawIsTwentyDistinctNumbersOfTheBoard) {
  KenoGame& keno = MakeGame(1);
  engine::Random::InitState(11);
  for (int round = 0; round < 500; ++round) {
    keno.StartDraw();
    // A set drops repeats, so a size of 20 proves that no number came twice. The assertion also
    // ends the test before an empty set could be dereferenced.
    const std::set<int> distinct(keno.CurrentDrawBag.begin(), keno.CurrentDrawBag.end());
    ASSERT_EQ(distinct.size(), 20u) << "round " << round;
    EXPECT_GE(*distinct.begin(), 1);
    EXPECT_LE(*distinct.rbegin(), 80);
  }
}

// Seeded tests and recorded scripts replay these exact draws; a faster draw must keep them.
TEST_F(KenoGameTest, ASeedGivesTheDrawsRecordedRunsReplay) {
  KenoGame& keno = MakeGame(1);
  engine::Random::InitState(20260304);
  keno.StartDraw();
  // The order counts too: the same numbers in another sequence would fail.
  EXPECT_EQ(Drawn(), (std::vector<int>{49, 58, 13, 55, 64, 45, 50, 7, 73, 68, 80, 37, 10, 26, 6, 18, 24, 22, 15, 43}));
  keno.StartDraw();
  EXPECT_EQ(Drawn(), (std::vector<int>{12, 48, 65, 43, 76, 15, 78, 35, 69, 2, 75, 63, 38, 44, 39, 19, 6, 14, 47, 24}));
  // Past a refill of the generator's state.
  for (int round = 0; round < 20; ++round) keno.StartDraw();
  // This is the 22nd draw since the seed: two compared above and twenty in the loop.
  EXPECT_EQ(Drawn(), (std::vector<int>{30, 32, 57, 60, 79, 22, 59, 72, 4, 8, 18, 17, 42, 12, 1, 13, 76, 64, 9, 74}));
  EXPECT_EQ(keno.drawBag.size(), 60u) << "the drawn numbers leave the bag";
}

TEST_F(KenoGameTest, TheTutorialDrawsItsOwnNumbers) {
  KenoGame& keno = MakeGame(1);
  engine::Random::InitState(2);
  std::vector<int> scripted;
  // Exactly 20 numbers, as many as a draw takes, so all of them must come out whatever the seed.
  // Their order is left free by the sort below.
  for (int n = 41; n <= 60; ++n) scripted.push_back(n);
  KenoTutorial::Draws = scripted;
  EnableIdleTutorial();
  keno.StartDraw();
  std::vector<int> drawn = Drawn();
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, scripted);
}

// A refill of the tutorial's numbers, all drawn already, could never give a new one.
TEST_F(KenoGameTest, AnEmptiedBagOfOnlyDrawnNumbersRefillsFromTheWholeBoard) {
  KenoGame& keno = MakeGame(1);
  // Fifteen numbers for a draw of 20: the last five must come from the refill and differ from
  // these.
  KenoTutorial::Draws = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  EnableIdleTutorial();
  engine::LogCapture log;
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    engine::Random::InitState(seed);
    keno.StartDraw();
    const std::set<int> distinct(keno.CurrentDrawBag.begin(), keno.CurrentDrawBag.end());
    ASSERT_EQ(distinct.size(), 20u) << "seed " << seed;
  }
  const std::set<int> distinct(keno.CurrentDrawBag.begin(), keno.CurrentDrawBag.end());
  EXPECT_EQ(distinct.size(), 20u);
  for (int n = 1; n <= 15; ++n) EXPECT_TRUE(distinct.contains(n)) << n;
  ASSERT_FALSE(log.Entries().empty());
  EXPECT_NE(log.Entries().front().message.find("DrawFromBag"), std::string::npos);
}

TEST_F(KenoGameTest, ADrawMarksOnlyCardsWithABetAndOnlyTheyWin) {
  MakeConfig(KenoPaytable::Key::KenoTable00);
  KenoGame& keno = MakeGame(2);
  for (const auto& card : keno.Cards)
    for (int n = 1; n <= 2; ++n) card->GetBoardValue(n)->SetPicked(true, true);
  // Card 1 has the same two picks but no bet, so the bet alone explains any difference between the
  // cards.
  keno.Cards[0]->SetBet(3, false);
  int hitEvents = 0;
  // The comparison adds 1 for a hit on card 0 and 0 for one on another card.
  auto hits = KenoGame::OnHit.Subscribe([&](KenoCard* card) { hitEvents += card == keno.Cards[0].get(); });
  for (int n : {1, 2, 50}) keno.OnDraw(n);
  EXPECT_EQ(keno.Cards[0]->Hits(), 2);
  EXPECT_EQ(hitEvents, 2);
  EXPECT_FALSE(keno.Cards[1]->GetBoardValue(1)->IsDrawn);
  EXPECT_EQ(keno.Cards[1]->Hits(), 0);
  // Two hits on 2 picks pay 15 in KenoTable00, and the bet of 3 makes that 45.
  EXPECT_EQ(keno.TotalWinnings(), 45);
}

TEST_F(KenoGameTest, TheMultiplierIsAtLeastOneAndAlwaysAnnounced) {
  KenoGame& keno = MakeGame(1);
  std::vector<int> announced;
  auto sub = KenoGame::OnMultiplierUpdated.Subscribe([&](int m) { announced.push_back(m); });
  // 0 and -4 are raised to 1, and a call that leaves the value at 1 is announced as well.
  for (int value : {0, 1, -4, 5}) keno.SetMultiplier(value);
  EXPECT_EQ(announced, (std::vector<int>{1, 1, 1, 5}));
  EXPECT_EQ(keno.Multiplier(), 5);
  keno.StartDraw();
  EXPECT_EQ(keno.Multiplier(), 1);
}

TEST_F(KenoGameTest, ActiveCardAndOverviewEvents) {
  KenoGame& keno = MakeGame(2);
  int cardsShown = 0, overviews = 0;
  auto shown = KenoGame::OnDisplayCard.Subscribe([&](KenoCard*) { ++cardsShown; });
  auto overview = KenoGame::OnDisplayOverview.Subscribe([&] { ++overviews; });
  keno.LoadCard(0);
  keno.LoadCard(0);
  EXPECT_EQ(cardsShown, 1);
  // An index of -1 leaves no card active and raises no display event.
  keno.LoadCard(-1);
  EXPECT_EQ(keno.ActiveCard(), nullptr);
  EXPECT_EQ(cardsShown, 1);
  // With no card active the unforced call stays silent, while true raises the event regardless.
  // Once card 1 is loaded, the unforced call raises it again.
  keno.LoadOverview(false);
  EXPECT_EQ(overviews, 0);
  keno.LoadOverview(true);
  EXPECT_EQ(overviews, 1);
  keno.LoadCard(1);
  keno.LoadOverview(false);
  EXPECT_EQ(overviews, 2);
}

TEST_F(KenoGameTest, APickIsValidOnlyOnAShownCardWithPickingOnAndRoomLeft) {
  KenoGame& keno = MakeGame(1);
  EXPECT_FALSE(keno.IsPickValid());
  keno.LoadCard(0);
  EXPECT_FALSE(keno.IsPickValid());
  keno.EnablePicking(true);
  EXPECT_TRUE(keno.IsPickValid());
  for (int n = 1; n <= 2; ++n) keno.Cards[0]->GetBoardValue(n)->SetPicked(true, false);
  EXPECT_TRUE(keno.MinimumPicksAchieved());
  // Ten marks fill the card: another pick is refused, but taking one away is still allowed.
  for (int n = 3; n <= 10; ++n) keno.Cards[0]->GetBoardValue(n)->SetPicked(true, false);
  EXPECT_FALSE(keno.IsPickValid());
  EXPECT_TRUE(keno.IsUnpickValid());
}

TEST_F(KenoGameTest, TheLastGameClearsOncePerGame) {
  KenoGame& keno = MakeGame(1);
  int clears = 0;
  keno.Cards[0]->OnHitsChanged = [&](KenoCard&) { ++clears; };
  keno.ClearLastGame();
  // Nothing is left to clear, so no callback comes until a new draw has started.
  keno.ClearLastGame();
  EXPECT_EQ(clears, 1);
  EXPECT_TRUE(keno.PickingEnabled);
  keno.StartDraw();
  keno.ClearLastGame();
  EXPECT_EQ(clears, 2);
}

TEST_F(KenoGameTest, AllCardsNeedThreePicksForTheStarPrompt) {
  KenoGame& keno = MakeGame(2);
  for (int n = 1; n <= 3; ++n) keno.Cards[0]->GetBoardValue(n)->SetPicked(true, true);
  EXPECT_FALSE(keno.CheckAllCardsMinPicks());
  for (int n = 1; n <= 3; ++n) keno.Cards[1]->GetBoardValue(n)->SetPicked(true, true);
  EXPECT_TRUE(keno.CheckAllCardsMinPicks());
}

TEST(KenoCard, ValuesPicksDrawsAndHits) {
  KenoCard card(19, nullptr, 80);
  // Counting from 0 for A, index 19 is T.
  EXPECT_EQ(card.GetLetterIdentifier(), "T");
  ASSERT_EQ(card.Values.size(), 80u);
  for (int i = 0; i < 80; ++i) EXPECT_EQ(card.Values[static_cast<std::size_t>(i)]->Number, i + 1);
  int picks = 0, hits = 0;
  card.OnPicksChanged = [&] { ++picks; };
  card.OnHitsChanged = [&](KenoCard&) { ++hits; };
  card.GetBoardValue(5)->SetPicked(true, false);
  card.GetBoardValue(5)->SetDrawn(true);
  card.GetBoardValue(6)->SetDrawn(true);
  card.GetBoardValue(7)->SetHit(true);  // a title's hit on an unpicked number
  EXPECT_EQ(picks, 1);
  // 5 was picked and then drawn, and 7 was hit directly, which makes two callbacks; 6 was drawn
  // unpicked and gives none. Hits() leaves out 7 because it carries no pick.
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(card.Hits(), 1);
  card.ClearPicks();
  card.GetBoardValue(5)->ClearLastGame();
  EXPECT_EQ(picks, 1);
  card.ClearLastGame();
  EXPECT_EQ(hits, 3);
  EXPECT_FALSE(card.IsEnabled());
  card.SetBet(1, true);
  EXPECT_TRUE(card.IsEnabled());
  EXPECT_TRUE(card.HasBetChanged);
  engine::LogCapture log;
  EXPECT_EQ(card.GetBoardValue(81), nullptr);
  EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(KenoCard, QuickPickMarksDistinctSpotsWithOneCallback) {
  KenoCard card(0, nullptr, 80);
  int picks = 0;
  card.OnPicksChanged = [&] { ++picks; };
  engine::Random::InitState(3);
  card.QuickPick(6);
  EXPECT_EQ(card.Picked(), 6);
  EXPECT_EQ(picks, 1);
  // A quick pick replaces the earlier marks, so 0 empties the card, again with one callback.
  card.QuickPick(0);
  EXPECT_EQ(card.Picked(), 0);
  EXPECT_EQ(picks, 2);
  // More than the card holds marks them all instead of searching for ever.
  card.QuickPick(99);
  EXPECT_EQ(card.Picked(), 80);
}

TEST(KenoCard, ARestoredCardKeepsTheSavedMarksAndNothingDrawn) {
  KenoSaveHandler::KenoCardSaveData saved;
  for (int n = 1; n <= 80; ++n) saved._values.emplace_back(n, n == 7 || n == 23);
  KenoCard card(0, &saved, 80);
  EXPECT_EQ(card.Picked(), 2);
  EXPECT_TRUE(card.GetBoardValue(23)->IsPicked);
  EXPECT_FALSE(card.GetBoardValue(23)->IsDrawn);
  EXPECT_EQ(card.Bet, 0);
}

}  // namespace
