/*
 * Tests the extra ball from the roll to the rollup, along with saved cards and the developer
 * button. The fixture builds a game, its cards controller and its draw controller on one scene
 * object, and the tests then advance engine time by steps. Seeding the random generator again
 * before a StartDraw repeats the same numbers, which lets a test learn a draw first and choose
 * picks to suit it.
 */
#include "keno/games/keno_ondrith_game.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "engine/time.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_test_fixture.h"
#include "keno/engine/keno_win_helper.h"
#include "keno/games/keno_ondrith_draw_controller.h"
#include "keno/games/keno_pick_ondrith.h"
#include "keno/games/ondrith_card.h"
#include "keno/games/ondrith_keno_cards_controller.h"

namespace {

class KenoOndrithGameTest : public KenoTest {
protected:
  // Four Ondrith cards from the cards controller, no card active.
  KenoOndrithGame& MakeGame() {
    MakeConfig(KenoPaytable::Key::KenoTable00).game = Game::Ondrith;
    engine::SceneObject& object = engine::CreateObject("Game");
    object.AddComponent<OndrithKenoCardsController>().game = Game::Ondrith;
    draw = &object.AddComponent<KenoOndrithDrawController>();
    draw->GameSpeed = 0.1f;
    game = &object.AddComponent<KenoOndrithGame>();
    game->numBoards = 4;
    // The step lets the components start up, after which the four cards exist. Anything that must
    // be in place for loading, such as saved cards or a log capture, has to be set up before
    // MakeGame.
    Step();
    return *game;
  }
  OndrithCard& Card(int i) const { return *game->OndrithCardAt(i); }
  void Pick(int card, const std::vector<int>& numbers) const {
    // Number n sits at index n - 1.
    for (int n : numbers) Card(card).Values[static_cast<std::size_t>(n - 1)]->SetPicked(true, true);
  }
  std::vector<int> Drawn() const { return {game->CurrentDrawBag.begin(), game->CurrentDrawBag.end()}; }
  // count numbers of this game's draw, or of the board outside it.
  std::vector<int> Numbers(bool drawn, int count) const {
    const std::vector<int> bag = Drawn();
    std::vector<int> chosen;
    // Walks the board upward, so the result is the lowest matching numbers in rising order, and
    // the same bag gives the same list. It holds fewer than count when the board runs out.
    for (int n = 1; n <= KenoGame::kBoardSize && static_cast<int>(chosen.size()) < count; ++n)
      if ((std::find(bag.begin(), bag.end(), n) != bag.end()) == drawn) chosen.push_back(n);
    return chosen;
  }
  std::vector<int> OndrithNumbers(int card) const {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < Card(card).Values.size(); ++i)
      if (Card(card).OndrithValue(i).IsOndrith) numbers.push_back(Card(card).Values[i]->Number);
    return numbers;
  }

  KenoOndrithGame* game = nullptr;
  KenoOndrithDrawController* draw = nullptr;
};

TEST_F(KenoOndrithGameTest, TheExtraBallComesInAbout106Of1000Games) {
  KenoOndrithGame& ondrith = MakeGame();
  engine::Random::InitState(2026);
  constexpr int kGames = 20000;
  int withBall = 0;
  for (int i = 0; i < kGames; ++i) {
    ondrith.StartDraw();
    withBall += ondrith.ondrithActivated ? 1 : 0;
    // StartDraw never lowers the flag and no draw controller sequence runs here, so without this
    // each game after the first ball would count as one.
    ondrith.ondrithActivated = false;
  }
  // Four standard deviations of the binomial either side of 106 in 1000.
  const double p = KenoOndrithGame::kOndrithChance / 1000.0;
  // For 20000 games the expected count is 2120 and one deviation about 43.5, so the test accepts
  // roughly 1946 to 2294.
  const double spread = 4.0 * std::sqrt(kGames * p * (1.0 - p));
  EXPECT_NEAR(withBall, kGames * p, spread);
}

TEST_F(KenoOndrithGameTest, AForcedBallComesInTheNextGameOnlyAndTakesTheSameRoll) {
  KenoOndrithGame& ondrith = MakeGame();
  // A seed whose first roll gives no ball.
  std::uint64_t seed = 1;
  for (;; ++seed) {
    engine::Random::InitState(seed);
    // StartDraw's first random call is this same roll, so a seed that misses here also misses
    // there once it is set again.
    if (engine::Random::Range(0, 1000) >= KenoOndrithGame::kOndrithChance) break;
  }
  engine::Random::InitState(seed);
  ondrith.StartDraw();
  const std::vector<int> unforced = Drawn();
  EXPECT_FALSE(ondrith.ondrithActivated);

  engine::Random::InitState(seed);
  ondrith.forceOndrith = true;
  ondrith.StartDraw();
  EXPECT_TRUE(ondrith.ondrithActivated);
  EXPECT_FALSE(ondrith.forceOndrith);
  // Equal draws show that forcing still uses up the roll: skipping it would shift each later
  // random number by one.
  EXPECT_EQ(Drawn(), unforced) << "the forced game rolls as any other";
}

TEST_F(KenoOndrithGameTest, EachBetCardWithAMissedPickGainsOneHitAndTheRollupWaitsTwelveSeconds) {
  KenoOndrithGame& ondrith = MakeGame();
  // Seed 7's numbers, picked so: A: 2 of 5 drawn. B: all 10 drawn. C: no bet, missed picks.
  // D: 4 of 4 missed. The draw start then draws them again and chooses each card's ball.
  engine::Random::InitState(7);
  // This first draw only reveals the numbers seed 7 gives; the picks made from it count in the
  // second draw below.
  ondrith.StartDraw();
  const std::vector<int> drawn = Numbers(true, 10);
  const std::vector<int> missed = Numbers(false, 4);
  Pick(0, {drawn[0], drawn[1], missed[0], missed[1], missed[2]});
  Pick(1, drawn);
  Pick(2, missed);
  Pick(3, missed);
  for (int card : {0, 1, 3}) Card(card).SetBet(1, false);
  engine::Random::InitState(7);
  ondrith.forceOndrith = true;
  ondrith.StartDraw();
  // The picks rest on both draws being alike, so the test stops here if they are not.
  ASSERT_EQ(Numbers(true, 10), drawn);
  // Decided before any of it shows: the round's win counts each card's extra hit already.
  EXPECT_EQ(ondrith.DecidedTotalWinnings(),
            KenoWinHelper::CalculateWinnings(5, 3, 1) + KenoWinHelper::CalculateWinnings(10, 10, 1) +
                KenoWinHelper::CalculateWinnings(4, 1, 1));

  std::optional<double> completedAt;
  auto complete = KenoDrawController::OnDrawComplete.Subscribe([&] { completedAt = engine::Time::Now(); });
  const double start = engine::Time::Now();
  draw->BeginDraw();
  while (!completedAt && engine::Time::Now() - start < 30.0) Step();

  ASSERT_TRUE(completedAt);
  // Twenty-one steps of 0.1 seconds and the 12-second wait make 14.1 seconds. The second card has
  // no ball and the other three need about 2 seconds each at most, so the sequence is long over by
  // then.
  EXPECT_NEAR(*completedAt - start, 21 * 0.1 + KenoOndrithDrawController::kSequenceSeconds, 0.05);
  EXPECT_FALSE(ondrith.ondrithActivated) << "the ball belongs to its game";
  EXPECT_EQ(Card(0).Hits(), 3);
  ASSERT_EQ(OndrithNumbers(0).size(), 1u);
  // The ball may be any of the card's three missed picks, so the search covers just those;
  // reaching its end would mean a number from elsewhere.
  EXPECT_NE(std::find(missed.begin(), missed.begin() + 3, OndrithNumbers(0)[0]), missed.begin() + 3);
  EXPECT_EQ(Card(0).Winnings(), KenoWinHelper::CalculateWinnings(5, 3, 1));
  EXPECT_EQ(Card(1).Hits(), 10);
  EXPECT_TRUE(OndrithNumbers(1).empty()) << "no missed pick, no ball";
  EXPECT_TRUE(OndrithNumbers(2).empty()) << "an unbet card is not marked";
  EXPECT_EQ(Card(2).Hits(), 0);
  EXPECT_EQ(Card(3).Hits(), 1);
  // The sequence loaded cards one after another; its last step leaves none active.
  EXPECT_EQ(ondrith.ActiveCardIndex, -1);

  ondrith.ClearLastGame();
  EXPECT_FALSE(ondrith.AnyCardHasOndrith());
  EXPECT_EQ(Card(0).Hits(), 0);
  EXPECT_EQ(Card(3).Hits(), 0);
}

TEST_F(KenoOndrithGameTest, AGameWithoutTheBallGoesToTheRollupAfterTheLastNumber) {
  KenoOndrithGame& ondrith = MakeGame();
  engine::Random::InitState(7);
  ondrith.StartDraw();
  // Lowered by hand, so the test doesn't depend on what seed 7 rolls.
  ondrith.ondrithActivated = false;
  int completions = 0;
  auto complete = KenoDrawController::OnDrawComplete.Subscribe([&] { ++completions; });
  draw->BeginDraw();
  // The 2.1 seconds the numbers take plus a small margin, far short of the 12-second wait.
  StepSeconds(21 * 0.1 + 0.1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(ondrith.AnyCardHasOndrith());
}

TEST_F(KenoOndrithGameTest, SavedPicksComeBackOnOndrithCardsAndADamagedCardStartsUnmarked) {
  std::vector<std::shared_ptr<KenoCard>> saved;
  for (int i = 0; i < 2; ++i) saved.push_back(std::make_shared<OndrithCard>(i, nullptr, KenoGame::kBoardSize));
  // Indexes 4 and 9 are the numbers 5 and 10.
  saved[0]->Values[4]->SetPicked(true, true);
  saved[0]->Values[9]->SetPicked(true, true);
  // The damage: the first cell claims number 81. Loading must reject the card, log it and start
  // afresh, so the cell is number 1 again and the pick is gone.
  saved[1]->Values[0]->Number = 81;
  saved[1]->Values[0]->SetPicked(true, true);
  KenoSaveHandler::SaveCards(Game::Ondrith, saved);

  engine::LogCapture log;
  MakeGame();
  EXPECT_EQ(Card(0).Picked(), 2);
  EXPECT_TRUE(Card(0).Values[4]->IsPicked);
  EXPECT_EQ(Card(1).Picked(), 0);
  EXPECT_EQ(Card(1).Values[0]->Number, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saved keno card 1"));
  // Two cards were saved, yet the controller still holds all four.
  EXPECT_EQ(OndrithKenoCardsController::Instance()->ondrithCards.size(), 4u);
}

TEST_F(KenoOndrithGameTest, TheDeveloperButtonForcesTheBallOfTheNextGameAndShowsWhetherItIsSet) {
  KenoOndrithGame& ondrith = MakeGame();
  engine::SceneObject& object = engine::CreateObject("KenoPick");
  auto& panel = object.AddComponent<KenoPickOndrith>();
  engine::SceneObject& buttonObject = engine::AddUiChild(object, "KenoPickOndrith");
  // Sits on the button's own object, where the panel looks for it at start.
  const auto& image = buttonObject.AddComponent<engine::Image>();
  panel.ondrithBtn = &buttonObject.AddComponent<engine::Button>();
  panel.ondrithLogo = std::make_shared<engine::Sprite>();
  panel.ondrithLogoInactive = std::make_shared<engine::Sprite>();
  Step();
  EXPECT_EQ(image.sprite, panel.ondrithLogoInactive);

  panel.ondrithBtn->onClick.Raise();
  EXPECT_TRUE(ondrith.forceOndrith);
  EXPECT_EQ(image.sprite, panel.ondrithLogo);
  panel.ondrithBtn->onClick.Raise();
  EXPECT_FALSE(ondrith.forceOndrith) << "a second press takes it back";

  // A third press sets the request again, for the draw to take.
  panel.ondrithBtn->onClick.Raise();
  engine::Random::InitState(1);
  ondrith.StartDraw();
  State::Pick pick;
  // StartDraw doesn't notify the panel, so the picture catches up only when a state begins.
  panel.StateBegins(&pick);
  EXPECT_EQ(image.sprite, panel.ondrithLogoInactive) << "the draw took the forced ball";
}

}  // namespace
