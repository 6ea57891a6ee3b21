/*
 * Plays the four-card scarab keno screen with forced draws and checks the bonus from its trigger
 * to its payout, as well as the badges, cell looks, pay rows and safe area. The fixture loads the
 * scene, gives the four cards fixed marks and records the multiplier and bets at each Draw state.
 * A bonus test sets the bets, queues the paid draw and then twelve bonus draws, presses start and
 * steps frames until a state or counter is reached. Draws are used up in the order they were
 * queued, so the paid one must come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio_device.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_card.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/keno_paytable.h"
#include "keno/engine/keno_draw_controller.h"
#include "keno/engine/keno_pick.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/ombrisk_bet_nag.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/games/four_card_ambrel_bonus_animation.h"
#include "keno/games/four_card_ambrel_keno_board_value.h"
#include "keno/games/four_card_ambrel_keno_card_display_controller.h"
#include "keno/games/four_card_ambrel_keno_game.h"
#include "keno/games/four_card_ambrel_keno_states.h"
#include "keno/games/four_card_ambrel_paytable_board.h"
#include "poker/round/seasonal_controller.h"
#include "poker/round/seasonal_test_fixture.h"
#include "poker/round/state_manager.h"
#include "scenes/keno_screen.h"
#include "scenes/keno_scene_test_fixture.h"
#include "scenes/screen_widgets.h"
#include "services/web/federated_user_system.h"

namespace {

TEST(FourCardAmbrelMultiplier, ThreeFourAndFiveComeAtOneSixthTwoThirdsAndOneSixth) {
  // A fixed seed makes the sample, and so the result, the same on every run.
  engine::Random::InitState(11);
  constexpr int kDraws = 60000;
  std::vector<int> counts(6, 0);
  // The roll runs from 0 to 59. Ten values give 3, forty give 4 and ten give 5, which are the
  // shares of one sixth, two thirds and one sixth.
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(FourCardAmbrelKenoGame::MultiplierFor(engine::Random::Range(0, 60)))];
  // For 60000 draws these are 10000, 40000 and 10000.
  const std::vector<double> expected{kDraws / 6.0, kDraws * 2.0 / 3.0, kDraws / 6.0};
  double chiSquare = 0.0;
  for (int m = 3; m <= 5; ++m) {
    const double e = expected[static_cast<std::size_t>(m - 3)];
    // Each term weighs the squared gap by the expected count: 10100 threes against 10000 would add
    // 100 * 100 / 10000 = 1.
    chiSquare += std::pow(counts[static_cast<std::size_t>(m)] - e, 2) / e;
  }
  EXPECT_EQ(counts[0] + counts[1] + counts[2], 0);
  // Two degrees of freedom: 13.8 is the 0.1% point.
  EXPECT_LT(chiSquare, 13.8) << counts[3] << " " << counts[4] << " " << counts[5];
  // The last and first roll on each side of both borders, where an off-by-one would be too small
  // for the sample to show.
  EXPECT_EQ(FourCardAmbrelKenoGame::MultiplierFor(9), 3);
  EXPECT_EQ(FourCardAmbrelKenoGame::MultiplierFor(10), 4);
  EXPECT_EQ(FourCardAmbrelKenoGame::MultiplierFor(49), 4);
  EXPECT_EQ(FourCardAmbrelKenoGame::MultiplierFor(50), 5);
}

// The four-card scarab screen as the app loads it; every draw is queued on the forced-draw panel.
// Card A marks 1 to 5, B 11 to 15, C 31 to 35, D 21 to 25.
class FourCardAmbrelScreenTest : public KenoSceneTest {
protected:
  // Loads the scene, adds the forced-draw panel, marks the cards and only then starts to listen
  // for states, so the records hold nothing from loading.
  void SetUp() override {
    KenoSceneTest::SetUp();
    engine::AudioDevice::Install(nullptr);
    LoadScene(scenes::kFourCardAmbrelKenoScene);
    forced = &engine::CreateObject("ForcedDraws").AddComponent<KenoPick>();
    Step();
    game = FourCardAmbrelKenoGame::Instance();
    // Fatal, since the rest of the set-up and every test go through game and its four cards.
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->Cards.size(), 4u);
    const std::vector<int> firsts{1, 11, 31, 21};
    for (std::size_t card = 0; card < 4; ++card) {
      // Cleared first, so that marks already on the card cannot raise it above five spots and
      // change its pay. Number n is at index n - 1.
      game->Cards[card]->ClearPicks();
      for (int n = firsts[card]; n < firsts[card] + 5; ++n)
        game->Cards[card]->Values[static_cast<std::size_t>(n - 1)]->SetPicked(true, true);
    }
    stateBegins = StateManager::stateBegins.Subscribe([this](State* state) { OnState(state); });
  }
  void TearDown() override {
    // Dropped before the base tears the scene down, because the callback reads game and its cards.
    stateBegins.Reset();
    KenoTest::TearDown();
  }

  // Runs as each state begins. The first entry in drawMultipliers and drawBets is the paid game
  // and the later ones are bonus rounds. The balance is sampled at every state, not only at draws,
  // and lowestBalance starts far above any balance here so that the first sample replaces it.
  void OnState(State* state) {
    if (dynamic_cast<State::Draw*>(state)) {
      drawMultipliers.push_back(game->Multiplier());
      std::vector<int> bets;
      for (const auto& card : game->Cards) bets.push_back(card->Bet);
      drawBets.push_back(bets);
    }
    lowestBalance = std::min(lowestBalance, CreditManager::Credits());
  }
  // Gives the cards their bets in the order A to D and reports the change once, after all of them
  // are set.
  void SetBets(const std::vector<int>& cardBets) {
    for (std::size_t i = 0; i < cardBets.size(); ++i) game->Cards[i]->SetBet(cardBets[i], false);
    KenoBetManager::Instance()->OnChangeBet();
  }
  std::vector<int> Bets() const {
    std::vector<int> bets;
    for (const auto& card : game->Cards) bets.push_back(card->Bet);
    return bets;
  }
  // The 20 numbers of one draw: the hits, filled from 41 up, the given number last.
  std::vector<int> Queue(std::vector<int> hits, int last) {
    std::vector<int> numbers = std::move(hits);
    // Skips numbers already in the list and the last one, so the 20 are distinct. Seven hits with
    // 5 last are filled with 41 to 52, which makes 19, and then 5 is added. No card marks a number
    // above 35 in the set-up, so the fillers never add a hit.
    for (int n = 41; static_cast<int>(numbers.size()) < KenoGame::NumDrawnNumbers - 1; ++n)
      if (n != last && std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    // The last number drawn is the one that carries the scarab, so this argument decides who can
    // trigger the bonus.
    numbers.push_back(last);
    for (int n : numbers) forced->AddPicked(n);
    return numbers;
  }
  template <typename T>
  bool In() const {
    return dynamic_cast<T*>(StateManager::_instance()->ActiveState()) != nullptr;
  }
  void Start() { KenoGameInterface::Instance()->startButton->Click(); }
  // The numbers of the balls on the rail, in the order they stand, and those showing a hit.
  static std::vector<int> RailNumbers(bool hitsOnly = false) {
    // A ball counts as a hit by the picture it is showing now, not by the cards' marks. The
    // reference cast throws if the screen's draw controller is not the ball rail.
    std::vector<int> numbers;
    for (const KenoDrawBall* ball : dynamic_cast<KenoBallDrawController&>(*KenoDrawController::Instance()).drawBallInstances)
      if (!hitsOnly || ball->img->sprite == ball->hitSprite) numbers.push_back(std::stoi(ball->valueText->text));
    return numbers;
  }
  // Steps until the condition holds, for at most 7200 frames, which is two minutes at 60 a second.
  // Reaching the limit is not reported, so callers check the outcome themselves.
  template <typename Pred>
  void Until(Pred pred) {
    for (int i = 0; i < 7200 && !pred(); ++i) Step();
  }
  // Steps once before looking, so that a Pick state still active from before the press is not
  // taken for the end of the round.
  void UntilPick() {
    Step();
    Until([this] { return In<State::Pick>(); });
  }
  // What a bet of 1 pays on the active paytable, so the expected wins follow the table instead of
  // being written out.
  static int Pay(int spots, int hits) {
    return KenoGameConfig::ActivePaytable()->PayFor(spots, hits);
  }
  // False for an object that is switched off and also for a name that is not found. It reads the
  // object's own flag, so a child that is on under a parent that is off still counts as active.
  static bool Active(const std::string& name) {
    const engine::SceneObject* object = engine::SceneManager::Instance().FindObject(name);
    return object && object->ActiveSelf();
  }
  static std::string Text(const std::string& name) {
    const engine::SceneObject* object = engine::SceneManager::Instance().FindObject(name);
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  // The picture digits a display shows, read from their pictures' names.
  static std::string Digits(const std::string& name) {
    // Looks up name0, name1 and so on until a name is not found. Digits that are switched off are
    // skipped, and the last character of each sprite's name is the figure, so a display with every
    // digit off gives an empty string.
    std::string digits;
    for (int i = 0;; ++i) {
      const engine::SceneObject* digit = engine::SceneManager::Instance().FindObject(name + std::to_string(i));
      if (!digit) return digits;
      if (digit->ActiveSelf()) digits += digit->GetComponent<engine::Image>()->sprite->name.back();
    }
  }
  // The number under the scarab as the board shows it. During the bonus rounds this is 0.
  static int Scarab() { return FourCardAmbrelKenoCardDisplayController::Instance()->ScarabNumber(); }
  // Counts over the whole list of played clips, so tests that care about one moment compare a
  // count taken before with one taken after.
  static long PlayedTimes(const std::string& clip) {
    const auto clips = engine::HeadlessAudioDevice::Installed()->PlayedClips();
    return std::count(clips.begin(), clips.end(), clip);
  }
  bool Dimmed(int card) const { return game->cardDimmers[static_cast<std::size_t>(card)]->ActiveSelf(); }

  KenoPick* forced = nullptr;
  FourCardAmbrelKenoGame* game = nullptr;
  engine::Subscription stateBegins;
  std::vector<int> drawMultipliers;
  std::vector<std::vector<int>> drawBets;
  std::int64_t lowestBalance = 1'000'000;
};

// Card A wins with the scarab (5 of 5), D wins without it (3 of 5); in every bonus round A and B
// hit 3 of 5, but B sits the bonus out.
TEST_F(FourCardAmbrelScreenTest, OnlyTheCardThatPickedTheScarabAndWonPlaysTwelveRoundsAtOneMultiplier) {
  // Six credits in all, with C left without a bet.
  SetBets({3, 2, 0, 1});
  const std::vector<int> paidDraw = Queue({1, 2, 3, 4, 21, 22, 23}, 5);
  // Both A and B hit three numbers, yet just A's bet still stands, so a round win that counted B
  // would show up as too large. No card marks 60, the last number.
  for (int round = 0; round < FourCardAmbrelKenoGame::NumberBonusRounds; ++round) Queue({1, 2, 3, 11, 12, 13}, 60);
  const int xp = FederatedUserSystem::GetUser().xp;
  const std::int64_t handsPlayed = FederatedUserSystem::GetUser().handsPlayed;
  // Pay is multiplied by the card's bet: A's 3 on five of five and D's 1 on three of five. B has
  // no hit in this draw.
  const int paid = 3 * Pay(5, 5) + 1 * Pay(5, 3);
  Start();
  // Decided and paid, the twelve rounds at their one multiplier with it, when the paid game's
  // draw begins; the balance on screen waits for the final count-up.
  const int multiplier = game->BonusMultiplier();
  // One bonus round's win: A's bet of 3 on three of five, times the multiplier.
  const int roundWin = 3 * Pay(5, 3) * multiplier;
  EXPECT_EQ(CreditManager::Credits(), 1000 - 6 + paid + 12 * roundWin);
  Until([this] { return game->IsBonusRound(); });
  // Locked from the trigger on, its button as well: a press there would start a paid game.
  const ZevaZavatButton& start = *KenoGameInterface::Instance()->startButton;
  EXPECT_FALSE(start.interactable);
  EXPECT_FALSE(start.btn->IsInteractable());
  EXPECT_EQ(game->ScarabNumber(), 5);
  EXPECT_EQ(Scarab(), 5);
  // Kept to show later that the bonus rounds add no plain hit sound.
  const long paidHits = PlayedTimes("keno_hit");
  EXPECT_GT(paidHits, 0);
  EXPECT_EQ(PlayedTimes("ambrel_bonus_hit") + PlayedTimes("ambrel_bonus_miss"), 0);
  EXPECT_EQ(PlayedTimes("ambrel_scarab"), 1);
  EXPECT_EQ(game->StandardWinnings, paid);
  // The cards that did not trigger have their bets set to 0 for the bonus, which is how they sit
  // it out.
  EXPECT_EQ(Bets(), (std::vector<int>{3, 0, 0, 0}));
  EXPECT_FALSE(Dimmed(0));
  EXPECT_TRUE(Dimmed(1) && Dimmed(2) && Dimmed(3));
  EXPECT_EQ(game->NumberOfInactiveCards(), 3);
  EXPECT_FALSE(game->IsMultipleBonusCards());
  auto* nag = engine::SceneManager::Instance().FindObject("BetNag");
  OmbriskBetNag* prompt = nag ? nag->GetComponent<OmbriskBetNag>() : nullptr;
  ASSERT_NE(prompt, nullptr);
  // A quick pick or autoplay ending at the bonus start does not wake it.
  KenoGame::OnQuickPicking.Raise(false);
  // Looked at on every frame, as a flash between two checks would otherwise go unseen.
  bool promptFlashed = false;
  Until([&] {
    promptFlashed = promptFlashed || prompt->IsFlashing;
    return game->BonusRoundsRemaining() == 6;
  });
  EXPECT_FALSE(promptFlashed);
  EXPECT_EQ(Scarab(), 0) << "the scarab goes in the bonus rounds";
  EXPECT_GT(PlayedTimes("ambrel_bonus_hit"), 0);
  EXPECT_GT(PlayedTimes("ambrel_bonus_miss"), 0);
  EXPECT_EQ(PlayedTimes("keno_hit"), paidHits) << "the plain clips wait for the bonus to end";
  EXPECT_EQ(drawMultipliers.back(), multiplier);
  EXPECT_TRUE(Active("BonusGroup"));
  EXPECT_FALSE(Active("Buttons"));
  EXPECT_FALSE(Active("OverviewButton"));
  EXPECT_FALSE(Active("CardButtonA")) << "the bonus board hides the card buttons";
  EXPECT_FALSE(KenoGameInterface::Instance()->startButton->interactable);
  // The round's win counts up before the figures change and the next round waits for it.
  EXPECT_EQ(Digits("BonusPlayedDigit"), "5");
  // The game is one round ahead of the display here: six rounds remain, while the figures still
  // show five played and five round wins.
  EXPECT_EQ(Digits("BonusTotalDigit"), std::to_string(5 * roundWin));
  Until([] { return Digits("BonusPlayedDigit") == "6"; });
  EXPECT_EQ(game->BonusRoundsRemaining(), 6);
  EXPECT_EQ(Digits("BonusPlayedDigit"), "6");
  EXPECT_EQ(Digits("BonusRemainingDigit"), "6");
  EXPECT_EQ(Digits("BonusTotalDigit"), std::to_string(6 * roundWin));
  EXPECT_EQ(Text("BonusWinText"), std::to_string(6 * roundWin));
  EXPECT_TRUE(Active("BonusDisplayCell") && Active("BonusTotalDigits") && Active("BonusMultiplierFrame"));
  // The final picture digits stay off while the text counter shows the running win.
  EXPECT_EQ(Digits("BonusFinalDigit"), "");
  // The door closes over the whole bonus win in picture digits.
  Until([this] { return game->WasBonusRound; });
  Step();
  EXPECT_TRUE(Active("DoorWin"));
  EXPECT_EQ(Digits("DoorDigit"), std::to_string(12 * roundWin));
  UntilPick();
  EXPECT_EQ(Digits("DoorDigit"), "") << "hidden once the door is open";
  // One paid draw and twelve bonus draws.
  ASSERT_EQ(drawMultipliers.size(), 13u);
  EXPECT_EQ(drawMultipliers.front(), 1);
  EXPECT_TRUE(multiplier >= 3 && multiplier <= 5) << multiplier;
  // Skips the paid draw, which runs at a multiplier of 1.
  EXPECT_TRUE(std::all_of(drawMultipliers.begin() + 1, drawMultipliers.end(), [&](int m) { return m == multiplier; }));
  for (std::size_t round = 1; round < drawBets.size(); ++round)
    EXPECT_EQ(drawBets[round], (std::vector<int>{3, 0, 0, 0})) << round;
  // The lowest sample equals the final balance, so the whole win was in before the first state was
  // recorded and no bonus round took a bet.
  EXPECT_EQ(lowestBalance, 1000 - 6 + paid + 12 * roundWin);
  EXPECT_EQ(CreditManager::Credits(), 1000 - 6 + paid + 12 * roundWin);
  EXPECT_EQ(game->Multiplier(), 1);
  // Each bonus round counts as a hand played along with the paid game, while the xp stays where it
  // was.
  EXPECT_EQ(FederatedUserSystem::GetUser().handsPlayed, handsPlayed + 13);
  EXPECT_EQ(FederatedUserSystem::GetUser().xp, xp);
  // Every card leaves the bonus at the triggering card's bet; the paid game's board is back.
  EXPECT_EQ(Bets(), (std::vector<int>{3, 3, 3, 3}));
  EXPECT_FALSE(Dimmed(1) || Dimmed(2) || Dimmed(3));
  // The bonus draws held 1, 2 and 3 but not 4 or 5, so finding all five drawn proves that the paid
  // game's draw was put back.
  for (int n = 1; n <= 5; ++n) {
    const auto& value = *game->Cards[0]->Values[static_cast<std::size_t>(n - 1)];
    EXPECT_TRUE(value.IsPicked && value.IsDrawn) << n;
  }
  // Index 10 is the number 11, which came in each bonus round but not in the paid draw.
  EXPECT_FALSE(game->Cards[1]->Values[10]->IsDrawn);
  EXPECT_EQ(Scarab(), 5);
  EXPECT_FALSE(Active("BonusGroup"));
  EXPECT_TRUE(Active("Buttons"));
  EXPECT_TRUE(Active("PanelScarab"));
  EXPECT_FALSE(Active("BonusTotalDigits") || Active("BonusMultiplierFrame") || Active("BonusDisplayCell"));
  // The counters are set back for the next bonus: none played, twelve remaining.
  EXPECT_EQ(Digits("BonusPlayedDigit") + "/" + Digits("BonusRemainingDigit"), "0/12");
  // The rail shows the paid game's balls again, not the last bonus round's.
  EXPECT_EQ(RailNumbers(), paidDraw);
  // In the order drawn, so the scarab's number 5 stands last.
  EXPECT_EQ(RailNumbers(true), (std::vector<int>{1, 2, 3, 4, 21, 22, 23, 5}));
}

// One draw that must not start a bonus: the hits to queue, the last number, which gets the scarab,
// and the credits that all cards together win.
struct NoBonusCase {
  const char* name;
  std::vector<int> hits;
  int last;
  int win;
};

TEST_F(FourCardAmbrelScreenTest, NoBonusWithoutAWinningCardThatPickedTheScarabWithABet) {
  SetBets({1, 1, 0, 1});
  // In the first case A wins, but nobody marked 70. In the second A marked 1 but hits one of five,
  // which pays nothing. In the third C has five of five with the scarab but no bet.
  const std::vector<NoBonusCase> cases{
      {"a win, the scarab not picked", {1, 2, 3, 4, 5}, 70, Pay(5, 5)},
      {"the scarab picked on a losing card", {}, 1, 0},
      {"the scarab on the card without a bet", {31, 32, 33, 34}, 35, 0},
  };
  std::int64_t balance = 1000;
  for (const NoBonusCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied so that each case counts its own draws; a bonus would leave thirteen entries instead
    // of one.
    drawMultipliers.clear();
    Queue(c.hits, c.last);
    Start();
    UntilPick();
    EXPECT_EQ(drawMultipliers.size(), 1u);
    EXPECT_EQ(game->ScarabNumber(), c.last);
    EXPECT_EQ(Scarab(), c.last);
    EXPECT_EQ(PlayedTimes("ambrel_scarab"), 0) << "placed silently without a bonus";
    const auto* board = FourCardAmbrelKenoCardDisplayController::Instance();
    EXPECT_EQ(board->LatestDrawNumber, c.last);
    EXPECT_TRUE(std::none_of(game->Cards.begin(), game->Cards.end(),
                             [board](const auto& card) { return board->ShouldTriggerBonusRound(*card); }));
    // The balance carries over from case to case: each game costs the three bets of 1 and adds the
    // case's win.
    balance += c.win - 3;
    EXPECT_EQ(CreditManager::Credits(), balance);
    EXPECT_EQ(Bets(), (std::vector<int>{1, 1, 0, 1}));
  }
}

// Two cards trigger: both play at one multiplier, the other two are dimmed.
TEST_F(FourCardAmbrelScreenTest, TwoTriggeringCardsShareTheBonus) {
  SetBets({2, 2, 2, 2});
  game->Cards[1]->Values[4]->SetPicked(true, true);  // B marks the scarab too
  // A has five of five. B now marks six numbers and hits 5, 11, 12 and 13, four of six, so both
  // win with the scarab.
  Queue({1, 2, 3, 4, 11, 12, 13}, 5);
  // With no hits given, a bonus draw is 41 to 59 and then 60, which no card marks, so the rounds
  // win nothing.
  for (int round = 0; round < FourCardAmbrelKenoGame::NumberBonusRounds; ++round) Queue({}, 60);
  Start();
  Until([this] { return game->IsBonusRound(); });
  EXPECT_EQ(Bets(), (std::vector<int>{2, 2, 0, 0}));
  const auto* board = FourCardAmbrelKenoCardDisplayController::Instance();
  for (int card = 0; card < 4; ++card)
    EXPECT_EQ(board->ShouldTriggerBonusRound(*game->Cards[static_cast<std::size_t>(card)]), card < 2) << card;
  EXPECT_TRUE(game->IsMultipleBonusCards());
  EXPECT_EQ(game->NumberOfInactiveCards(), 2);
  EXPECT_TRUE(!Dimmed(0) && !Dimmed(1) && Dimmed(2) && Dimmed(3));
  UntilPick();
  // Both triggering cards bet 2, and the two that sat out get that bet back as well.
  EXPECT_EQ(Bets(), (std::vector<int>{2, 2, 2, 2}));
}

// The door: the large multiplier, closed at 3.1 s, open at 7.1 s with the first bonus draw; at the
// end closed at 1 s, open at 5 s, where the roll-up begins and the door goes off.
TEST_F(FourCardAmbrelScreenTest, TheDoorClosesAndOpensOnTheBonusTimelineAndGoesOffOnceOpenAtTheEnd) {
  SetBets({1, 0, 0, 0});
  Queue({1, 2, 3, 4}, 5);
  // Twelve rounds without a win, so the door at the end carries the no-win artwork.
  for (int round = 0; round < FourCardAmbrelKenoGame::NumberBonusRounds; ++round) Queue({}, 60);
  // Counted by hand in the stepping loops and read by the subscription below, so each loop that
  // steps has to raise it as well.
  int frame = 0;
  int bonusBegan = -1, firstBonusDraw = -1, rollupBegan = -1;
  // Notes the frame at which each state begins. The first bonus draw is taken only after the bonus
  // state has begun, which leaves out the paid game's own draw.
  const engine::Subscription timing = StateManager::stateBegins.Subscribe([&](State* state) {
    if (dynamic_cast<AmbrelFourCardBonus*>(state) && bonusBegan < 0) bonusBegan = frame;
    if (dynamic_cast<State::Draw*>(state) && bonusBegan >= 0 && firstBonusDraw < 0) firstBonusDraw = frame;
    if (dynamic_cast<AmbrelFourCardRollup*>(state)) rollupBegan = frame;
  });
  auto* door = engine::SceneManager::Instance().FindObject("BonusDoor");
  ASSERT_NE(door, nullptr);
  EXPECT_FALSE(door->ActiveSelf());
  const auto doorY = [door] { return door->Rect()->AnchoredPosition().y; };
  Start();
  for (; bonusBegan < 0 && frame < 7200; ++frame) Step();
  ASSERT_GE(bonusBegan, 0);
  EXPECT_TRUE(Active("LargeMultiplier"));
  const auto* board = FourCardAmbrelKenoCardDisplayController::Instance();
  // The sprite lists start at the multiplier 3, hence the offset. The check that follows keeps the
  // index inside their three entries.
  const auto chosen = static_cast<std::size_t>(game->Multiplier() - 3);
  ASSERT_LT(chosen, 3u);
  const auto* large = engine::SceneManager::Instance().FindObject("LargeMultiplier")->GetComponent<engine::Image>();
  EXPECT_EQ(large->sprite, board->multiplierSpritesWithGlow[chosen]);
  EXPECT_NE(board->multiplierSprites[chosen], nullptr);
  // Runs to a time measured from the start of the bonus, rounded to a whole frame: 2.2 s is frame
  // 132. It only goes forward, so the times have to be given in rising order.
  const auto stepTo = [&](double seconds) {
    for (; frame < bonusBegan + static_cast<int>(seconds * 60.0 + 0.5); ++frame) Step();
  };
  EXPECT_LT(large->Object().Rect()->LocalScale().x, 0.5f) << "it grows in";
  const long doorCloses = PlayedTimes("ambrel_door_close");
  // The multiplier has reached full size and the door is still at its open position; the close
  // begins between this check and the one at 2.2 s.
  stepTo(2.0);
  EXPECT_FLOAT_EQ(large->Object().Rect()->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(doorY(), FourCardAmbrelBonusAnimation::OpenPosition);
  EXPECT_EQ(PlayedTimes("ambrel_door_close"), doorCloses) << "the door sounds as it starts to close";
  stepTo(2.2);
  EXPECT_TRUE(door->ActiveSelf());
  EXPECT_EQ(PlayedTimes("ambrel_door_close"), doorCloses + 1);
  EXPECT_EQ(board->bonusMultiplierBoxImage->sprite, board->multiplierSprites[chosen]);
  // Closed by now, and behind it the large multiplier has gone and the bonus counters have come
  // on.
  stepTo(3.2);
  EXPECT_FLOAT_EQ(doorY(), 0.0f);
  EXPECT_FALSE(Active("LargeMultiplier"));
  EXPECT_TRUE(Active("BonusGroup"));
  stepTo(6.0);
  EXPECT_FLOAT_EQ(doorY(), 0.0f);
  EXPECT_EQ(firstBonusDraw, -1);
  stepTo(7.3);
  // 7.1 s is 426 frames, with three frames allowed for the steps between states.
  EXPECT_NEAR(firstBonusDraw - bonusBegan, 7.1 * 60, 3);
  EXPECT_FALSE(door->ActiveSelf());
  int lastRoundEnded = -1;
  // The limit counts from the start of the test. The first frame on which WasBonusRound is set
  // marks the end of the last round, from which the closing door is timed.
  for (; rollupBegan < 0 && frame < 60 * 120; ++frame) {
    Step();
    if (lastRoundEnded < 0 && game->WasBonusRound) lastRoundEnded = frame;
  }
  ASSERT_GE(rollupBegan, 0);
  EXPECT_NEAR(rollupBegan - lastRoundEnded, FourCardAmbrelBonusAnimation::TimeShowingEndOfBonusRound * 60, 3);
  // The standard board is back behind the door, but its controls wait for the next pick.
  EXPECT_TRUE(Active("OverviewButton"));
  EXPECT_TRUE(Active("Buttons"));
  EXPECT_FALSE(KenoGameInterface::Instance()->startButton->interactable);
  EXPECT_FALSE(door->ActiveSelf());
  EXPECT_TRUE(Active("DoorNoWin"));
  UntilPick();
  EXPECT_EQ(drawMultipliers.size(), 13u);
}

// A and B trigger on the scarab 5, which both marked; D also marked A's 1; C and D sit out.
TEST_F(FourCardAmbrelScreenTest, BonusBadgesShowOnlyThePlayingCardsSharedWhereTwoMarkedTheNumber) {
  SetBets({2, 2, 2, 2});
  // Index 4 is the number 5 on B and index 0 is the number 1 on D. D hits 1 of its six marks and
  // did not mark the scarab's number, so it stays out of the bonus.
  game->Cards[1]->Values[4]->SetPicked(true, true);
  game->Cards[3]->Values[0]->SetPicked(true, true);
  Queue({1, 2, 3, 4, 11, 12, 13}, 5);
  for (int round = 0; round < FourCardAmbrelKenoGame::NumberBonusRounds; ++round) Queue({}, 60);
  // All 80 cells in number order, so the cell of n is at n - 1.
  const std::vector<FourCardAmbrelKenoBoardValue*> cells = FourCardAmbrelKenoCardDisplayController::Instance()->BoardValues();
  ASSERT_EQ(cells.size(), 80u);
  const auto badgeShown = [&](int n) { return cells[static_cast<std::size_t>(n - 1)]->pickBadge->ActiveSelf(); };
  const auto badgeOf = [&](int n) { return cells[static_cast<std::size_t>(n - 1)]->pickBadgeImage->sprite->name; };
  const auto badge = [this](int i) { return game->boardBadges[static_cast<std::size_t>(i)]->name; };
  Start();
  Until([this] { return game->IsBonusRound(); });
  ASSERT_TRUE(game->IsMultipleBonusCards());
  // Checked once at the start and again after draws have redrawn the board.
  for (int remaining : {FourCardAmbrelKenoGame::NumberBonusRounds, 6}) {
    SCOPED_TRACE(remaining);
    Until([&] { return game->BonusRoundsRemaining() == remaining; });
    EXPECT_EQ(badgeOf(5), badge(FourCardAmbrelKenoBoardValue::kSharedBadge));
    EXPECT_EQ(badgeOf(1), badge(0)) << "D sits out: 1 is A's alone";
    EXPECT_EQ(badgeOf(11), badge(1));
    EXPECT_TRUE(badgeShown(1) && badgeShown(5) && badgeShown(11));
    for (int sittingOut : {31, 21}) {
      EXPECT_FALSE(badgeShown(sittingOut)) << sittingOut;
      // Only the badge goes; the cell still shows its number.
      EXPECT_TRUE(cells[static_cast<std::size_t>(sittingOut - 1)]->number->Object().ActiveSelf()) << sittingOut;
    }
  }
  UntilPick();
  // C and D are back on the merged board, so their badges return and 1 is shared again.
  EXPECT_TRUE(badgeShown(31) && badgeShown(21));
  EXPECT_EQ(badgeOf(1), badge(FourCardAmbrelKenoBoardValue::kSharedBadge)) << "the merged board: A and D marked 1";
  EXPECT_TRUE(std::none_of(cells.begin(), cells.end(), [](const auto* cell) { return cell->isBonus; }));
}

// A drawn cell takes the season's board colour while a season shows one; the bonus look never.
TEST_F(FourCardAmbrelScreenTest, ADrawnCellTakesTheSeasonsBoardColourOutsideTheBonusLook) {
  // Index 40 is the number 41, which no card marks, so the pick look does not mix with the drawn
  // colour.
  FourCardAmbrelKenoBoardValue& cell = *FourCardAmbrelKenoCardDisplayController::Instance()->BoardValues()[40];
  const KenoBoardValueBadgeStyles& style = *cell.Style();
  cell.SetDrawn(true);
  EXPECT_EQ(cell.buttonImage->color, style.drawnColor);
  seasonal_test::StartSeason("Halloween", {"CardBack"});
  const std::optional<engine::Color> autumn = SeasonalController::Instance()->GetSeasonalColorFor(SeasonalAsset::KenoBoardItem);
  ASSERT_TRUE(autumn.has_value());
  // If the two colours were equal, the checks below could not tell them apart.
  ASSERT_NE(*autumn, style.drawnColor);
  // Set again because the colour is chosen when the drawn state is applied, not when the season
  // begins.
  cell.SetDrawn(true);
  EXPECT_EQ(cell.buttonImage->color, *autumn);
  // The season is still running here, so going back to the style's own colour comes from the bonus
  // look.
  cell.SetBonusStyles();
  EXPECT_EQ(cell.buttonImage->color, style.drawnColor);
  cell.SetDrawn(false);
  EXPECT_EQ(cell.buttonImage->color, style.normalColor);
  // Ends the season, which would otherwise colour the boards of later tests.
  seasonal_test::Reset();
}

TEST_F(FourCardAmbrelScreenTest, OnATabletTheCellNumbersAreAtMostSize54AndShrinkToTheirCell) {
  FourCardAmbrelKenoBoardValue& cell = *FourCardAmbrelKenoCardDisplayController::Instance()->BoardValues()[0];
  const int phoneSize = cell.number->fontSize;
  // At the phone size the call must leave the font size as it was built.
  cell.SetNumberTextSize();
  EXPECT_EQ(cell.number->fontSize, phoneSize);
  // A 3 to 4 screen, which counts as a tablet. The size is global, so the phone size is put back
  // at the end.
  engine::Screen::SetSize(1536, 2048);
  cell.SetNumberTextSize();
  EXPECT_EQ(cell.number->resizeTextMaxSize, FourCardAmbrelKenoBoardValue::kTabletNumberSize);
  EXPECT_TRUE(cell.number->resizeTextForBestFit);
  engine::Screen::SetSize(720, 1280);
}

// A kept state brings back the marks and the scarab without its sound; a look sets the
// cell's background picture and its number's colour.
TEST_F(FourCardAmbrelScreenTest, ACellLoadsAKeptStateAndALook) {
  FourCardAmbrelKenoBoardValue& cell = *FourCardAmbrelKenoCardDisplayController::Instance()->BoardValues()[6];
  const long scarabSounds = PlayedTimes("ambrel_scarab");
  // The cell at index 6 gets its own number 7 with all three marks set; the second load clears all
  // three, so nothing may be left over from the first.
  cell.LoadState({7, true, true, true});
  EXPECT_TRUE(cell.IsPicked && cell.IsDrawn && cell.IsScarab);
  EXPECT_TRUE(cell.scarab->ActiveSelf());
  EXPECT_TRUE(cell.pickBadge->ActiveSelf());
  EXPECT_EQ(PlayedTimes("ambrel_scarab"), scarabSounds);
  cell.LoadState({7, false, false, false});
  EXPECT_FALSE(cell.IsPicked || cell.IsDrawn || cell.IsScarab || cell.scarab->ActiveSelf());

  ASSERT_NE(cell.boardImg, nullptr);
  EXPECT_EQ(cell.boardImg, cell.buttonImage) << "the background is the cell's own picture";
  const engine::Color gold{0.9f, 0.7f, 0.1f, 1.0f};
  const auto sprite = scenes::UiSprite("keno_badge_shared");
  cell.LoadStyle({sprite, gold});
  EXPECT_EQ(cell.boardImg->sprite, sprite);
  EXPECT_EQ(cell.number->color, gold);
}

// A card that wins what it is told to.
class FixedWinCard : public KenoCard {
public:
  // Winnings() returns the given figure, so a pay row can be handed an exact win without a bet,
  // marks or a draw.
  FixedWinCard(int index, int win) : KenoCard(index, nullptr, KenoGame::kBoardSize), win_(win) {}
  int Winnings() const override { return win_; }

private:
  int win_;
};

TEST_F(FourCardAmbrelScreenTest, ACardRowTurnsGoldAtAHitAbove100CreditsUntilTheNextClear) {
  auto* board = dynamic_cast<FourCardAmbrelPaytableBoard*>(EightCardKenoPaytableBoard::Instance());
  ASSERT_NE(board, nullptr);
  // Rows are looked up by card index, and the cards below carry the same index 1, so their hits
  // reach this row.
  auto* row = dynamic_cast<FourCardAmbrelPaytableBoardRow*>(board->RowFor(1));
  ASSERT_NE(row, nullptr);
  const engine::Color normal = row->paysLabel->color;
  // The limit is strict: a win of exactly 100 leaves the row plain, and 101 turns it gold.
  FixedWinCard hundred(1, 100);
  board->OnHit(&hundred);
  EXPECT_FALSE(row->IsGold());
  FixedWinCard hundredAndOne(1, 101);
  board->OnHit(&hundredAndOne);
  EXPECT_TRUE(row->IsGold());
  EXPECT_EQ(row->paysLabel->color, row->goldHitColor);
  EXPECT_FALSE(dynamic_cast<FourCardAmbrelPaytableBoardRow*>(board->RowFor(0))->IsGold());
  board->OnLastGameCleared();
  EXPECT_FALSE(row->IsGold());
  EXPECT_EQ(row->paysLabel->color, normal);
}

// Balls are pictures: plain, hit, gold on a gold row (numbers in the hit colour a frame later),
// the scarab over the scarab's ball; a clear puts every ball back to its plain picture.
TEST_F(FourCardAmbrelScreenTest, ARowsBallsShowTheirPicturesTheGoldHitAndTheScarabUntilTheNextClear) {
  auto* board = dynamic_cast<FourCardAmbrelPaytableBoard*>(EightCardKenoPaytableBoard::Instance());
  auto* row = dynamic_cast<FourCardAmbrelPaytableBoardRow*>(board->RowFor(2));
  ASSERT_NE(row, nullptr);
  auto& plain = dynamic_cast<FourCardAmbrelBoardRowDrawBall&>(*row->drawBalls[0]);
  auto& hit = dynamic_cast<FourCardAmbrelBoardRowDrawBall&>(*row->drawBalls[1]);
  const auto picture = [](const FourCardAmbrelBoardRowDrawBall& ball) { return ball.ballImg->sprite->name; };
  plain.Draw(7);
  // Draw gives the ball its number, which ShowScarab later uses to find the ball that gets the
  // marker.
  hit.Draw(9);
  hit.OnHit();
  EXPECT_EQ(picture(plain), "ball");
  EXPECT_EQ(picture(hit), "ball_hit");
  row->ShowScarab(9);
  EXPECT_TRUE(hit.Scarab->ActiveSelf());
  EXPECT_FALSE(plain.Scarab->ActiveSelf());
  FixedWinCard big(2, 101);
  // Turns the row gold first. The ball's picture is chosen at the moment of its hit, so the next
  // hit on this row shows the gold ball.
  board->OnHit(&big);
  plain.OnHit();
  EXPECT_EQ(picture(plain), "ball_gold");
  // The number colour follows one frame after the row turns gold, and it reaches the ball that was
  // hit earlier too.
  Step();
  EXPECT_EQ(plain.numberLabel->color, plain.hitColor);
  EXPECT_EQ(hit.numberLabel->color, hit.hitColor);
  board->OnLastGameCleared();
  for (FourCardAmbrelBoardRowDrawBall* ball : {&plain, &hit}) {
    EXPECT_EQ(picture(*ball), "ball");
    EXPECT_EQ(ball->numberLabel->color, engine::Color::Black());
    EXPECT_FALSE(ball->Scarab->ActiveSelf());
    // A hit after the clear shows the ordinary hit picture, so the row's gold did not outlast the
    // clear.
    ball->OnHit();
    EXPECT_EQ(picture(*ball), "ball_hit") << "the gold picture goes with the clear";
  }
}

TEST_F(FourCardAmbrelScreenTest, TheContentKeepsInsideTheSafeArea) {
  // Leaves 64 of 1280 units free at the bottom and none at the top, so the anchors should run from
  // 0.05 to 1.
  engine::Screen::SetSafeArea({0, 64, 720, 1216});
  Step(2);
  const engine::RectTransform& content = *engine::SceneManager::Instance().FindObject("KenoCanvas")->FindChild("Content")->Rect();
  EXPECT_FLOAT_EQ(content.AnchorMin().y, 64.0f / 1280);
  EXPECT_FLOAT_EQ(content.AnchorMax().y, 1280.0f / 1280);
  // The safe area is global, so the full screen is put back for the tests that follow.
  engine::Screen::SetSafeArea({0, 0, 720, 1280});
}

}  // namespace
