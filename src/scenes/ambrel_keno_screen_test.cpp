/*
 * Plays the scarab keno screen from bet to payout on forced draws and checks credits, on-screen
 * texts, states and the bonus doors. The first fixture loads the scene, queues exact draws,
 * presses the start button and steps frames until a condition holds, while a state subscription
 * records the draws' multipliers and the lowest balance on the way. Draws must be queued in
 * playing order before the start: the paid game's first, then one for each bonus round. The second
 * fixture builds its own small objects to test the digit rows, the timing of the doors and the
 * button row's padding.
 */
#include "scenes/ambrel_keno_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "economy/progressive_manager.h"
#include "economy/progressive_pot.h"
#include "economy/progressive_win_dialog.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_draw_controller.h"
#include "keno/engine/keno_pick.h"
#include "keno/engine/keno_progressives.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/games/ambrel_bonus_animation.h"
#include "keno/games/ambrel_keno_board_value.h"
#include "keno/games/ambrel_keno_card_display_controller.h"
#include "keno/games/ambrel_keno_game.h"
#include "keno/games/ambrel_keno_states.h"
#include "keno/games/ambrel_paytable_board.h"
#include "keno/games/ambrel_sprite_numbers.h"
#include "keno/games/ambrel_tablet_layout_adjustment.h"
#include "engine/layout_group.h"
#include "lobby/keno_progressive_dialog.h"
#include "lobby/progressive_pot_follower.h"
#include "poker/core/game_management.h"
#include "scenes/keno_scene_test_fixture.h"
#include "services/web/federated_user_system.h"
#include "shell/dialog_system.h"

namespace {

// Spots 1 to 5 at bet 1 on the scarab screen; every draw is queued on the forced-draw panel.
class AmbrelKenoScreenTest : public KenoSceneTest {
protected:
  // The forced-draw panel is added after the scene loads and before the first frame, and the
  // instances are fetched after that frame. A failed ASSERT here makes googletest skip the test
  // body, so the bodies use game and board without null checks; TearDown still runs.
  void SetUp() override {
    KenoSceneTest::SetUp();
    LoadScene(scenes::kAmbrelKenoScene);
    forced = &engine::CreateObject("ForcedDraws").AddComponent<KenoPick>();
    Step();
    game = AmbrelKenoGame::Instance();
    ASSERT_NE(game, nullptr);
    board = AmbrelKenoCardDisplayController::Instance();
    ASSERT_NE(board, nullptr);
    stateBegins = StateManager::stateBegins.Subscribe([this](State* state) { OnState(state); });
  }
  void TearDown() override {
    // Dropped before the resets below, because the handler captures this and reads game, and must
    // not run while the objects it uses are going away.
    stateBegins.Reset();
    AmbrelBonusAnimation::ResetInstance();
    AmbrelPaytableBoard::ResetInstance();
    GameManagement::ResetForTests();
    KenoTest::TearDown();
  }

  void OnState(State* state) {
    // Read as the draw begins: 1 for a paid game, 2 for a bonus round, so a game with its bonus
    // leaves thirteen entries.
    if (dynamic_cast<AmbrelDraw*>(state)) drawMultipliers.push_back(game->Multiplier());
    // The balance is sampled only when a state begins; a dip between two states would not be seen.
    lowestBalance = std::min(lowestBalance, CreditManager::Credits());
  }

  // Through the bet-one press: the first gives 1, each further one adds 1.
  static void BetUpTo(int bet) {
    KenoBetManager& bets = *KenoBetManager::Instance();
    // Presses at least once, even when the total already equals the bet asked for. The loop ends
    // only when the total reaches bet, so bet must be one the manager can reach.
    do bets.IncreaseBet(1);
    while (bets.TotalBet() < bet);
  }
  // Numbers on the card run from 1, the board's list from 0.
  void Mark(int number) { board->boardValues[static_cast<std::size_t>(number - 1)]->OnButtonPressed(); }
  void MarkSpots(int count) {
    for (int n = 1; n <= count; ++n) Mark(n);
  }
  AmbrelKenoBoardValue& Cell(int number) const { return *board->BoardValues()[static_cast<std::size_t>(number - 1)]; }
  // The 20 numbers of one draw: hits among the spots, filled from 41 up, last the given number.
  std::vector<int> Queue(std::vector<int> hits, int last) {
    std::vector<int> numbers = std::move(hits);
    // Leaves room for last as the twentieth number. With hits 1 to 4 and last 5 it adds 41 to 55,
    // which makes 19. Skipping last avoids queueing it twice; hits must stay below 41 for the same
    // reason.
    for (int n = 41; static_cast<int>(numbers.size()) < KenoGame::NumDrawnNumbers - 1; ++n)
      if (n != last) numbers.push_back(n);
    // The scarab lands on the last ball, so this argument decides whether it falls on a marked
    // spot.
    numbers.push_back(last);
    for (int n : numbers) forced->AddPicked(n);
    return numbers;
  }
  void Start() { KenoGameInterface::Instance()->startButton->Click(); }
  // Frames until the predicate holds, at most two minutes of game time.
  // The numbers of the balls on the rail, in the order they stand, and those showing a hit.
  static std::vector<int> RailNumbers(bool hitsOnly = false) {
    // The cast is to a reference, so a draw controller of another type throws std::bad_cast
    // instead of giving an empty list. A hit is judged by the ball's picture, which is what the
    // player sees.
    std::vector<int> numbers;
    for (const KenoDrawBall* ball : dynamic_cast<KenoBallDrawController&>(*KenoDrawController::Instance()).drawBallInstances)
      if (!hitsOnly || ball->img->sprite == ball->hitSprite) numbers.push_back(std::stoi(ball->valueText->text));
    return numbers;
  }
  template <typename Pred>
  void Until(Pred pred) {
    // Running out of the 7200 frames is not a failure in itself: the call just returns, and the
    // expectations after it have to notice.
    for (int i = 0; i < 7200 && !pred(); ++i) Step();
  }
  void UntilPick() {
    // Until tests its condition before the first frame, so without this step a Pick state that is
    // still current would end the wait at once.
    Step();
    Until([this] { return In<State::Pick>(); });
  }
  std::string Text(const std::string& path) const {
    engine::SceneObject* object = engine::SceneManager::Instance().FindObject(path);
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }

  KenoPick* forced = nullptr;
  AmbrelKenoGame* game = nullptr;
  AmbrelKenoCardDisplayController* board = nullptr;
  engine::Subscription stateBegins;
  std::vector<int> drawMultipliers;
  // Starts far above the balances of the test that reads it, so the first state to begin replaces
  // it.
  std::int64_t lowestBalance = 1'000'000;
};

// 5 of 5 pay 240 on the title's table, 3 of 5 pay 3, twice that in the bonus.
TEST_F(AmbrelKenoScreenTest, APickedScarabOnAWinningCardPlaysTwelveFreeRoundsAtTwiceThePaysPaidWithTheGame) {
  BetUpTo(1);
  MarkSpots(5);
  const std::vector<int> paidDraw = Queue({1, 2, 3, 4}, 5);
  // Three hits pay 3, doubled to 6, in each round. The last ball, 60, is not a marked spot.
  for (int round = 0; round < AmbrelKenoGame::NumberBonusRounds; ++round) Queue({1, 2, 3}, 60);
  const int xp = FederatedUserSystem::GetUser().xp;
  const std::int64_t handsPlayed = FederatedUserSystem::GetUser().handsPlayed;
  Start();
  // Decided and paid, the twelve rounds with it, when the triggering game's draw begins; the
  // screen's balance waits for the final count-up.
  EXPECT_EQ(CreditManager::Credits(), 999 + 240 + 12 * 6);
  EXPECT_EQ(Text("CreditsText"), "999");
  Until([this] { return game->IsBonusRound(); });
  EXPECT_EQ(Text("CreditsText"), "999");
  EXPECT_TRUE(KenoProgressives::IsAmbrelBonus());
  EXPECT_EQ(game->StandardWinnings, 240);
  // Stops halfway through the twelve rounds to see that the shown balance has still not moved.
  Until([this] { return game->BonusRoundsRemaining == 6; });
  EXPECT_EQ(Text("CreditsText"), "999");
  UntilPick();
  EXPECT_EQ(drawMultipliers, (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
  // The lowest balance equals the final one, so no state began with a stake taken for a free round
  // or with part of the win still unpaid.
  EXPECT_EQ(lowestBalance, 999 + 240 + 12 * 6);
  EXPECT_EQ(CreditManager::Credits(), 999 + 240 + 12 * 6);
  EXPECT_EQ(Text("CreditsText"), "1311");
  // One paid game and twelve free rounds each count as a hand.
  EXPECT_EQ(FederatedUserSystem::GetUser().handsPlayed, handsPlayed + 13);
  EXPECT_EQ(FederatedUserSystem::GetUser().xp, xp);
  EXPECT_FALSE(game->IsBonusRound());
  EXPECT_FALSE(KenoProgressives::IsAmbrelBonus());
  // The paid game's board, scarab and hit count are back, with the bonus win under the pays.
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(Cell(n).IsPicked && Cell(n).IsDrawn) << n;
  EXPECT_TRUE(Cell(5).IsScarab);
  // 60 was drawn in every bonus round but not in the paid game, so it would stay lit if the last
  // round's board were still shown.
  EXPECT_FALSE(Cell(60).IsDrawn);
  EXPECT_EQ(Text("HitsLabel"), "5");
  EXPECT_EQ(Text("BonusWinLabel"), "BONUS WIN\n72");
  // The game's 240 and the bonus's 72 together.
  EXPECT_EQ(Text("WinText"), "312");
  // The rail shows the paid game's balls again, not the last bonus round's.
  EXPECT_EQ(RailNumbers(), paidDraw);
  EXPECT_EQ(RailNumbers(true), (std::vector<int>{1, 2, 3, 4, 5}));
}

// One game at bet 1: last is the ball that carries the scarab, and win is what the game pays
// before the stake is taken off.
struct NoBonusCase {
  const char* name;
  std::vector<int> hits;
  int last;
  int win;
};

TEST_F(AmbrelKenoScreenTest, NoBonusWithoutTheScarabPickedOnAWinningCard) {
  const std::vector<NoBonusCase> cases{
      {"the scarab not picked, a win", {1, 2, 3, 4, 5}, 70, 240},
      {"the scarab picked, a losing card", {}, 1, 0},
  };
  // Bet and spots are set once and carry over to the second case.
  BetUpTo(1);
  MarkSpots(5);
  std::int64_t balance = 1000;
  for (const NoBonusCase& c : cases) {
    SCOPED_TRACE(c.name);
    Queue(c.hits, c.last);
    Start();
    Until([this] { return In<State::Rollup>(); });
    EXPECT_EQ(game->BonusRoundsRemaining, 0);
    EXPECT_TRUE(Cell(c.last).IsScarab);
    UntilPick();
    // The stake is 1, so the balance goes from 1000 to 1239 after the first case and to 1238 after
    // the second.
    balance += c.win - 1;
    EXPECT_EQ(CreditManager::Credits(), balance);
    // A single draw state means that no free round followed. The list is cleared so that the next
    // case counts from nothing.
    EXPECT_EQ(drawMultipliers.size(), 1u);
    drawMultipliers.clear();
  }
}

// The pot is paid before the bonus begins (here without a dialog, whose close would begin it);
// the bonus rounds neither feed the pot nor win it.
TEST_F(AmbrelKenoScreenTest, TheProgressiveIsAwardedFirstAndTheBonusRoundsLeaveThePotAlone) {
  GameManagement::SetProgressiveForTests(Game::EightCardKeno, true);
  KenoGameConfig::Instance()->game = Game::EightCardKeno;
  ProgressiveManager::SetActivePot(2500.0);
  // What feeds the pot at each draw.
  engine::SceneObject& jackpots = engine::CreateObject("Progressives");
  jackpots.AddComponent<ProgressiveManager>();
  jackpots.AddComponent<ProgressivePotFollower>();
  DialogSystem::ResetInstance();
  BetUpTo(KenoBetManager::Instance()->maxBet);
  const int bet = KenoBetManager::Instance()->TotalBet();
  MarkSpots(6);
  Queue({1, 2, 3, 4, 5}, 6);
  // Every round hits all six spots, as the pot-winning game does, so a round that could win the
  // pot again would change the balance compared at the end.
  for (int round = 0; round < AmbrelKenoGame::NumberBonusRounds; ++round) Queue({1, 2, 3, 4, 5, 6}, 61);
  std::int64_t atBonusStart = 0;
  std::int64_t potAtBonusStart = 0;
  // Declared after the two values its handler writes to, so it is destroyed before them.
  const engine::Subscription started = AmbrelKenoGame::OnBonusStart.Subscribe([&](int) {
    atBonusStart = CreditManager::Credits();
    potAtBonusStart = ProgressiveManager::GetActivePotValue();
  });
  Start();
  UntilPick();
  const int pay = KenoPaytableValues::GetPaytable(scenes::kAmbrelKenoPaytable)->PayFor(6, 6) * bet;
  // The pot, the game's win and the twelve rounds, all paid when the game's draw began.
  EXPECT_EQ(atBonusStart, 1000 - bet + 2500 + pay + 12 * 2 * pay);
  EXPECT_EQ(ProgressiveManager::GetActivePotValue(), potAtBonusStart);
  EXPECT_EQ(CreditManager::Credits(), atBonusStart);
}

// With the app's dialogs: the pot's dialog opens over the triggering game, and the doors wait for
// it to close.
TEST_F(AmbrelKenoScreenTest, TheBonusBeginsOnlyAfterTheProgressiveWinDialogCloses) {
  // The dialogs become ready over a number of frames; the assertion below catches the case where
  // 1000 were not enough.
  for (int i = 0; i < 1000 && !DialogSystem::dialogsInitialised; ++i) Step();
  ASSERT_TRUE(DialogSystem::dialogsInitialised);
  GameManagement::SetProgressiveForTests(Game::EightCardKeno, true);
  KenoGameConfig::Instance()->game = Game::EightCardKeno;
  ProgressiveManager::SetActivePot(2500.0);
  BetUpTo(KenoBetManager::Instance()->maxBet);
  MarkSpots(6);
  Queue({1, 2, 3, 4, 5}, 6);
  // Losing rounds, as this test looks only at when the bonus starts and how many draws it has.
  for (int round = 0; round < AmbrelKenoGame::NumberBonusRounds; ++round) Queue({}, 61);
  int bonusStarts = 0;
  const engine::Subscription started = AmbrelKenoGame::OnBonusStart.Subscribe([&](int) { ++bonusStarts; });
  Start();
  Until([] { return DialogSystem::Find<ProgressiveWinDialog>() != nullptr; });
  ProgressiveWinDialog* dialog = DialogSystem::Find<ProgressiveWinDialog>();
  ASSERT_NE(dialog, nullptr);
  // Long enough for the doors, had they not waited.
  for (int i = 0; i < 600; ++i) Step();
  EXPECT_EQ(bonusStarts, 0);
  EXPECT_FALSE(game->IsBonusRound());
  // Only the paid game has drawn so far; the twelve rounds are added once the dialog has closed.
  EXPECT_EQ(drawMultipliers.size(), 1u);
  dialog->Close();
  Until([this] { return game->IsBonusRound(); });
  EXPECT_EQ(bonusStarts, 1);
  EXPECT_EQ(DialogSystem::Find<ProgressiveWinDialog>(), nullptr);
  UntilPick();
  EXPECT_EQ(drawMultipliers.size(), 1u + AmbrelKenoGame::NumberBonusRounds);
}

TEST_F(AmbrelKenoScreenTest, TheFootersPotsButtonOpensTheKenoPots) {
  for (int i = 0; i < 1000 && !DialogSystem::dialogsInitialised; ++i) Step();
  ASSERT_TRUE(DialogSystem::dialogsInitialised);
  engine::SceneObject* pots = engine::SceneManager::Instance().FindObject("KenoPotsButton");
  ASSERT_NE(pots, nullptr);
  pots->GetComponent<engine::Button>()->onClick.Raise();
  Until([] { return DialogSystem::Find<KenoProgressiveDialog>() != nullptr; });
  EXPECT_NE(DialogSystem::Find<KenoProgressiveDialog>(), nullptr);
}

// The marker is off during the first pick and the draw after it, and on when the game comes back
// to picking.
TEST_F(AmbrelKenoScreenTest, ThePaysScarabMarkerShowsAtEveryPickButTheFirstOfAVisit) {
  engine::SceneObject* marker = AmbrelPaytableBoard::Instance()->scarab;
  EXPECT_FALSE(marker->ActiveSelf());
  BetUpTo(1);
  MarkSpots(5);
  Queue({}, 70);
  Start();
  Until([this] { return In<AmbrelDraw>(); });
  EXPECT_FALSE(marker->ActiveSelf());
  UntilPick();
  EXPECT_TRUE(marker->ActiveSelf());
}

// The digit rows on their own: images left to right, digit pictures by digit.
class AmbrelDigitsTest : public KenoTest {
protected:
  void SetUp() override {
    KenoTest::SetUp();
    // Each sprite is named after its digit, so the pictures on show can be read back as a string.
    for (int digit = 0; digit <= 9; ++digit)
      sprites.push_back(std::make_shared<engine::Sprite>(engine::Sprite{std::to_string(digit), {}, {}}));
    engine::SceneObject& row = engine::CreateObject("Digits");
    // Four places, which makes 9999 the largest number the row can show.
    for (int i = 0; i < 4; ++i) images.push_back(&row.AddChild("Digit" + std::to_string(i)).AddComponent<engine::Image>());
  }
  std::string Shown() const {
    std::string shown;
    // Hidden images are skipped, whatever picture they still hold.
    for (const engine::Image* image : images)
      if (image->Object().ActiveSelf()) shown += image->SpriteName();
    return shown;
  }
  AmbrelSpriteNumbers::Sprites sprites;
  std::vector<engine::Image*> images;
};

TEST_F(AmbrelDigitsTest, DisplayNumberShowsTheDigitsFromTheLeftAndTheLargestThatFits) {
  auto& numbers = engine::CreateObject("Numbers").AddComponent<AmbrelSpriteNumbers>();
  numbers.numbers = images;
  numbers.numberSprites = sprites;
  const std::vector<std::tuple<std::int64_t, bool, std::string>> cases{
      {0, true, ""}, {0, false, "0"}, {1250, true, "1250"}, {7, false, "7"}, {123456, true, "9999"}};
  // The cases share one row, so each also checks that the digits of the case before are gone: 7
  // after 1250 must read "7".
  for (const auto& [value, hideZero, shown] : cases) {
    numbers.DisplayNumber(value, hideZero);
    EXPECT_EQ(Shown(), shown) << value;
  }
  EXPECT_EQ(images[3]->SpriteName(), "9");
  numbers.DisplayNumber(5, true);
  // Only the first image is needed for 5; the hidden fourth one has its picture set back from 9 to
  // 0.
  EXPECT_EQ(images[3]->SpriteName(), "0");
}

TEST_F(AmbrelDigitsTest, TheEndDoorsShowTheWinOrNoWinPicturesAndGoOffFiveSecondsAfterEndBonus) {
  engine::SceneObject& object = engine::CreateObject("Doors");
  auto& doors = object.AddComponent<AmbrelBonusAnimation>();
  doors.panelLeft = &engine::AddUiChild(object, "Left").AddComponent<engine::Image>();
  doors.panelRight = &engine::AddUiChild(object, "Right").AddComponent<engine::Image>();
  doors.numbers = images;
  doors.numberSprites = sprites;
  doors.startSprites = {sprites[1], sprites[2]};
  doors.finalWinSprites = {sprites[3], sprites[4]};
  doors.finalNoWinSprites = {sprites[5], sprites[6]};
  Step(2);
  // Both cases use the same doors, so the second also checks that a finished bonus can be followed
  // by another.
  for (const std::int64_t win : {std::int64_t{1250}, std::int64_t{0}}) {
    SCOPED_TRACE(win);
    int closed = 0, opened = 0;
    doors.StartBonus(nullptr, nullptr);
    StepSeconds(6);
    doors.EndBonus(win, [&] { ++closed; }, [&] { ++opened; });
    EXPECT_EQ(doors.panelLeft->SpriteName(), win > 0 ? "3" : "5");
    EXPECT_EQ(doors.panelRight->SpriteName(), win > 0 ? "4" : "6");
    // The steps add up from EndBonus: shut by 1.1 seconds, still there at 4.8, gone at 5.1.
    StepSeconds(1.1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Shown(), win > 0 ? "1250" : "");
    StepSeconds(3.7);
    EXPECT_TRUE(doors.panelLeft->Enabled());
    EXPECT_EQ(opened, 0);
    StepSeconds(0.3);
    EXPECT_FALSE(doors.panelLeft->Enabled());
    EXPECT_FALSE(doors.panelRight->Enabled());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Shown(), "");
  }
}

TEST_F(AmbrelDigitsTest, TheButtonRowKeepsWiderSidesOnAPhoneThanOnATabletAndTheAdjustmentGoes) {
  // The expected side padding is 50 on the tall 9:16 screen and 20 on the 3:4 one; top and bottom
  // stay 0.
  for (const auto& [width, height, side] : {std::tuple{720, 1280, 50}, std::tuple{1536, 2048, 20}}) {
    engine::Screen::SetSize(width, height);
    engine::SceneObject& row = engine::CreateObject("Row" + std::to_string(width));
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    // Made inactive, so that the adjustment is wired before it wakes.
    row.SetActive(false);
    row.AddComponent<AmbrelTabletLayoutAdjustment>().uiLayoutGroup = &layout;
    row.SetActive(true);
    Step();
    EXPECT_EQ(layout.padding, (engine::RectOffset{side, side, 0, 0})) << width;
    EXPECT_EQ(row.GetComponent<AmbrelTabletLayoutAdjustment>(), nullptr);
  }
}

}  // namespace

TEST_F(AmbrelDigitsTest, TheTableUnderTheShutDoorsIsNotDrawnUntilTheyOpen) {
  engine::SceneObject& object = engine::CreateObject("Doors");
  auto& doors = object.AddComponent<AmbrelBonusAnimation>();
  doors.panelLeft = &engine::AddUiChild(object, "Left").AddComponent<engine::Image>();
  doors.panelRight = &engine::AddUiChild(object, "Right").AddComponent<engine::Image>();
  auto& table = engine::CreateObject("Table").AddComponent<engine::CanvasGroup>();
  // Only the table's alpha matters here, so the doors get no digits or pictures.
  doors.hiddenWhileShut = {&table};
  Step(2);
  doors.StartBonus(nullptr, nullptr);
  // Seconds since StartBonus at the checks are 0.5, 1.1 and 4.3; after EndBonus they are 1.1 and
  // 5.1.
  StepSeconds(0.5);
  EXPECT_EQ(table.alpha, 1.0f) << "closing";
  StepSeconds(0.6);
  EXPECT_EQ(table.alpha, 0.0f) << "shut";
  StepSeconds(3.2);
  EXPECT_EQ(table.alpha, 1.0f) << "opening";
  doors.EndBonus(0, nullptr, nullptr);
  StepSeconds(1.1);
  EXPECT_EQ(table.alpha, 0.0f) << "shut at the end";
  StepSeconds(4.0);
  EXPECT_EQ(table.alpha, 1.0f) << "open after the bonus";
}
