#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "economy/credit_manager.h"
#include "engine/audio_device.h"
#include "engine/random.h"
#include "engine/text.h"
#include "keno/engine/keno_states.h"
#include "keno/games/vl_keno_card.h"
#include "keno/games/vl_keno_game.h"
#include "keno/games/vl_keno_paytable_board.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "scenes/keno_scene_test_fixture.h"
#include "scenes/multiplier_keno_screens.h"

namespace {

// Both Varnel screens, played through their state machines.
class VLKenoScreenTest : public KenoSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
  void SetUp() override {
    KenoSceneTest::SetUp();
    GiveCoins(100000);
    log = std::make_unique<engine::LogCapture>();
    LoadScene(GetParam());
    game = VLKenoGame::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->Cards.size(), 4u);
  }

  VLKenoCard& Card(int index) const { return dynamic_cast<VLKenoCard&>(*game->Cards[static_cast<std::size_t>(index)]); }

  // The 20 numbers the next draw takes, from a seed set again when the game starts.
  std::vector<int> SeedNextDraw(std::uint64_t seed) {
    seed_ = seed;
    engine::Random::InitState(seed);
    game->KenoGame::StartDraw();
    return {game->CurrentDrawBag.begin(), game->CurrentDrawBag.end()};
  }
  // Card index gets `bet` and `picks` spots, `hits` of them among the next draw's numbers.
  void Mark(int index, int bet, int picks, int hits) {
    const std::vector<int> drawn = SeedNextDraw(seed_ + 1);
    VLKenoCard& card = Card(index);
    card.ClearPicks();
    card.SetBet(bet, false);
    int marked = 0, markedHits = 0;
    for (int number = 1; number <= KenoGame::kBoardSize && marked < picks; ++number) {
      const bool isDrawn = std::find(drawn.begin(), drawn.end(), number) != drawn.end();
      const bool wantHit = markedHits < hits;
      if (isDrawn != wantHit) continue;
      card.Values[static_cast<std::size_t>(number - 1)]->SetPicked(true, true);
      ++marked;
      markedHits += isDrawn ? 1 : 0;
    }
  }
  void ClearBets() {
    for (int i = 0; i < 4; ++i) Card(i).SetBet(0, false);
  }
  // Starts the game and plays it to the next Pick.
  void PlayGame() {
    ASSERT_TRUE(In<State::Pick>());
    engine::Random::InitState(seed_);
    StateManager::_instance()->BeginNextState();
    for (int frame = 0; frame < 60 * 30 && !In<State::Pick>(); ++frame) Step();
    ASSERT_TRUE(In<State::Pick>());
  }

  std::unique_ptr<engine::LogCapture> log;
  VLKenoGame* game = nullptr;
  std::uint64_t seed_ = 100;
};

TEST_P(VLKenoScreenTest, TheFirstStartFindsNoSaveFilesAndTheFirstRollupWritesFour) {
  const auto entries = log->Entries();
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [](const engine::LogEntry& e) { return e.message == "Multiplier save file not loaded"; }),
            4);
  ClearBets();
  Mark(0, 2, 5, 4);
  PlayGame();
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(std::filesystem::exists(VLKenoGame::FilePath() + std::to_string(i))) << i;

  // A file is written to a new file renamed over the old: an unchanged file keeps its inode.
  const auto inode = [](int card) {
    struct stat info {};
    return stat((VLKenoGame::FilePath() + std::to_string(card)).c_str(), &info) == 0 ? info.st_ino : 0;
  };
  std::vector<ino_t> before;
  for (int i = 0; i < 4; ++i) before.push_back(inode(i));
  Mark(0, 2, 5, 0);
  PlayGame();
  EXPECT_NE(inode(0), before[0]) << "card 0 used up its multiplier";
  for (int i = 1; i < 4; ++i) EXPECT_EQ(inode(i), before[static_cast<std::size_t>(i)]) << "unchanged card " << i;
}

// The next multiplier goes to the key the card was played at; the next game there pays it,
// once; the same card at another bet in between plays at 1x.
TEST_P(VLKenoScreenTest, TheEarnedMultiplierWaitsAtItsKeyAndPaysTheNextGameThereOnce) {
  ClearBets();
  Mark(0, 2, 5, 4);
  PlayGame();
  ASSERT_EQ(Card(0).Hits(), 4);
  EXPECT_EQ(Card(0).MultiplierNext(), 11);
  EXPECT_EQ(Card(0).MultipliersNextTable[2][5][0], 11);
  int elevens = 0;
  for (const auto& bets : Card(0).MultipliersNextTable)
    for (const auto& picks : bets) elevens += static_cast<int>(std::count(picks.begin(), picks.end(), 11));
  EXPECT_EQ(elevens, 1);

  Mark(0, 3, 5, 4);
  const std::int64_t beforeBet3 = CreditManager::Credits();
  PlayGame();
  const int base = Card(0).BaseWinnings();
  ASSERT_GT(base, 0);
  EXPECT_EQ(CreditManager::Credits() - beforeBet3, base - 3);
  EXPECT_EQ(Card(0).MultipliersNextTable[2][5][0], 11);

  Mark(0, 2, 5, 3);
  const std::int64_t before = CreditManager::Credits();
  PlayGame();
  EXPECT_EQ(Card(0).MultiplierCurrent(), 11);
  ASSERT_GT(Card(0).BaseWinnings(), 0);
  EXPECT_EQ(CreditManager::Credits() - before, 11 * Card(0).BaseWinnings() - 2);
  EXPECT_EQ(Card(0).MultiplierNext(), 5) << "5 spots, 3 hits";

  Mark(0, 2, 5, 0);
  PlayGame();
  EXPECT_EQ(Card(0).MultiplierCurrent(), 5);
  Mark(0, 2, 5, 0);
  PlayGame();
  EXPECT_EQ(Card(0).MultiplierCurrent(), 1) << "paid twice";
}

// With nothing due the draw starts at once; with a multiplier due it waits 1 s, plays the sound
// of the largest one and moves the labels.
TEST_P(VLKenoScreenTest, OnlyADueMultiplierHoldsTheDrawForASecond) {
  auto* draw = KenoDrawController::Instance();
  ASSERT_NE(draw, nullptr);
  ClearBets();
  Mark(0, 2, 5, 0);
  engine::Random::InitState(seed_);
  StateManager::_instance()->BeginNextState();
  Step(2);
  EXPECT_TRUE(draw->isDrawing);
  for (int frame = 0; frame < 60 * 30 && !In<State::Pick>(); ++frame) Step();

  Card(1).SetBet(1, false);
  for (auto [card, next] : {std::pair{0, 2}, {1, 6}, {2, 1}, {3, 3}}) {
    Card(card).SetBet(1, false);
    Card(card).SetMultiplierNext(next);
  }
  engine::HeadlessAudioDevice::Installed()->Clear();
  StateManager::_instance()->BeginNextState();
  Step(2);
  EXPECT_FALSE(draw->isDrawing);
  const auto clips = engine::HeadlessAudioDevice::Installed()->PlayedClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "glm_multiplier_land"), clips.end());
  StepSeconds(0.9);
  EXPECT_FALSE(draw->isDrawing);
  StepSeconds(0.2);
  EXPECT_TRUE(draw->isDrawing);
  EXPECT_EQ(Card(1).MultiplierCurrent(), 6);
  EXPECT_EQ(Card(1).MultiplierNext(), 1);
}

TEST_P(VLKenoScreenTest, TheGameInformationCountsFourCards) { EXPECT_EQ(game->GetGameInfoBetTextFor(5), "TOTAL BET 20"); }

INSTANTIATE_TEST_SUITE_P(Screens, VLKenoScreenTest,
                         ::testing::Values(scenes::kVLKenoScene, scenes::kFourCardVLKenoScene),
                         [](const auto& info) { return std::string(info.param); });

TEST(VLMultiplierRowLabels, PaysShowTheMultiplierOnlyAboveOne) {
  EXPECT_EQ(VLMultiplierRowLabels::PaysText(40, 120, 3), "PAYS: 40 X 3 = 120");
  EXPECT_EQ(VLMultiplierRowLabels::PaysText(40, 40, 1), "PAYS: 40");
  EXPECT_EQ(VLMultiplierRowLabels::PaysText(0, 0, 3), "");
}

}  // namespace
