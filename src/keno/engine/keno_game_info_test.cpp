/*
 * Tests the info panel against a real game, bet manager and paytable, with prefabs built in code.
 * SetUp leaves the panel unstarted, so each test can first change bets or configuration and then
 * call Step, which runs the panel's Start and builds the grid. Cells are read through PayText,
 * which gives "struck" where a hit count has no label.
 */
#include "keno/engine/keno_game_info.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/formats.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "keno/engine/keno_paytable.h"
#include "keno/engine/keno_test_fixture.h"

namespace {

// The builder keeps its own copy of the name, because it runs when the prefab is instantiated,
// long after the parameter may have gone.
std::shared_ptr<engine::Prefab> TextTemplate(const std::string& name) {
  return std::make_shared<engine::Prefab>(name, [name](engine::SceneObject& parent) -> engine::SceneObject& {
    engine::SceneObject& object = engine::AddUiChild(parent, name);
    object.AddComponent<engine::Text>();
    return object;
  });
}

class KenoGameInfoTest : public KenoTest {
protected:
  void SetUp() override {
    KenoTest::SetUp();
    MakeConfig(KenoPaytable::Key::KenoTable00);
    game = &engine::CreateObject("Game").AddComponent<KenoGame>();
    bets = &game->Object().AddComponent<KenoBetManager>();
    // Stepping here starts the game and the bet manager before the panel exists, so the panel's
    // own start waits for the Step in each test.
    Step();
    // One active card with a bet of 1 serves both as the source of the panel's first bet and as
    // the card that works out the wins.
    game->Cards = game->BuildUnsavedCards(1);
    game->ActiveCardIndex = 0;
    game->Cards[0]->Bet = 1;

    engine::SceneObject& object = engine::AddUiChild(engine::CreateObject("Canvas"), "GameInfo");
    info = &object.AddComponent<KenoGameInfo>();
    info->tableParent = &engine::AddUiChild(object, "Table");
    info->betLabel = &engine::AddUiChild(object, "Bet").AddComponent<engine::Text>();
    info->betDownBtn = &engine::AddUiChild(object, "Down").AddComponent<engine::Button>();
    info->betUpBtn = &engine::AddUiChild(object, "Up").AddComponent<engine::Button>();
    info->hitTitleTemplate = TextTemplate("HitTitle");
    info->hitRowTemplate = TextTemplate("HitRow");
    info->payColumnTemplate = std::make_shared<engine::Prefab>("Pays", [](engine::SceneObject& parent) -> engine::SceneObject& {
      engine::SceneObject& object = engine::AddUiChild(parent, "Pays");
      auto& column = object.AddComponent<KenoGameInfoPayColumn>();
      column.titleLabel = &engine::AddUiChild(object, "Title").AddComponent<engine::Text>();
      column.columnTransform = &engine::AddUiChild(object, "Background");
      column.strikeTemplate = TextTemplate("Strike");
      column.payLabelTemplate = TextTemplate("Pay");
      return object;
    });
  }

  // Valid only after the Step that builds the grid; before it GetPayColumn gives null.
  const KenoGameInfoPayColumn& Column(int spots) const { return *info->GetPayColumn(spots); }
  std::string PayText(int spots, int hits) const {
    const KenoGameInfoPayColumn& column = Column(spots);
    return column.HasMarkSpot(hits - 1) ? column.markedLabels[static_cast<std::size_t>(hits - 1)]->text : "struck";
  }

  KenoGame* game = nullptr;
  KenoBetManager* bets = nullptr;
  KenoGameInfo* info = nullptr;
};

TEST_F(KenoGameInfoTest, AColumnPerSpotCountStrikingHitsThatPayNothing) {
  Step();
  // Eleven columns are the hit counts plus ten pay columns; eleven anchors are the title row plus
  // ten hit rows.
  EXPECT_EQ(info->columnParents.size(), 11u);
  EXPECT_EQ(info->anchorData.size(), 11u);
  EXPECT_EQ(Column(2).titleLabel->text, "2 SPOTS\nMARKED");
  EXPECT_EQ(PayText(2, 1), "struck");
  EXPECT_EQ(PayText(2, 2), "15");
  const KenoPaytable& table = *KenoPaytableValues::GetPaytable(KenoPaytable::Key::KenoTable00);
  for (int spots = 1; spots <= 10; ++spots)
    for (int hits = 1; hits <= spots; ++hits)
      EXPECT_EQ(Column(spots).HasMarkSpot(hits - 1), table.PayFor(spots, hits) > 0) << spots << "/" << hits;
  // The 2-spot column's background ends under its only paying row.
  EXPECT_FLOAT_EQ(engine::UiRect(*Column(2).columnTransform).AnchorMin().y, info->anchorData[2].anchorMin.y);
}

TEST_F(KenoGameInfoTest, PaysFollowThePanelBetAndTheMultiplierWithThousandsSeparators) {
  Step();
  const KenoPaytable& table = *KenoPaytableValues::GetPaytable(KenoPaytable::Key::KenoTable00);
  // Set before the press, because it is the press that rewrites the cells.
  game->SetMultiplier(2);
  info->betUpBtn->onClick.Raise();
  EXPECT_EQ(info->CurrentBet, 2);
  // One 2 is the panel's bet and the other the multiplier.
  EXPECT_EQ(PayText(10, 10), engine::Format::Number(2 * 2 * table.PayFor(10, 10)));
  // The line above formats both sides with the same function, so the separator needs a check of
  // its own.
  EXPECT_NE(PayText(10, 10).find(','), std::string::npos);
  EXPECT_EQ(info->betLabel->text, "BET PER CARD: 2");
  EXPECT_EQ(game->Cards[0]->Bet, 1) << "the panel's bet is for viewing only";
}

TEST_F(KenoGameInfoTest, TheBetStepsByTheIncrementAndStaysInsideItsBounds) {
  // The increment and the empty bet must be in place before Step, since Start reads both.
  bets->betPerCardIncrement = 2;
  game->Cards[0]->Bet = 0;
  Step();
  EXPECT_EQ(info->CurrentBet, 2) << "no bet shows the increment";
  EXPECT_FALSE(info->betDownBtn->interactable) << "down is off at the increment";
  info->BetDown();
  EXPECT_EQ(info->CurrentBet, 2);
  // Ten steps of 2 would reach 22, well past the maximum, so the cap is what stops the bet.
  for (int i = 0; i < 10; ++i) info->BetUp();
  EXPECT_EQ(info->CurrentBet, bets->maxBet);
  EXPECT_FALSE(info->betUpBtn->interactable);
  EXPECT_TRUE(info->betDownBtn->interactable);
  // The mode is read when the label is rewritten, so it is set before the press. One step down
  // from the maximum of 8 gives the 6 in both lines.
  bets->bonusMode = KenoBetManager::BonusBetMode::MatchBet;
  info->BetDown();
  EXPECT_EQ(info->betLabel->text, "BET PER CARD: 6\nBONUS BET PER CARD: 6");
}

TEST_F(KenoGameInfoTest, AGameWithoutACatalogRowShowsNoTitle) {
  info->titleLabel = &engine::AddUiChild(info->Object(), "Title").AddComponent<engine::Text>();
  info->titleLabel->text = "unset";
  ASSERT_EQ(KenoGameConfig::Instance()->game, Game::ClassicKeno);
  Step();
  EXPECT_EQ(info->titleLabel->text, "unset");
  KenoGameConfig::Instance()->game = Game::EightCardKeno;
  // The title is written in Start alone, so the changed game shows only after another call.
  info->Start();
  EXPECT_EQ(info->titleLabel->text, "Eight Card Keno");
}

}  // namespace
