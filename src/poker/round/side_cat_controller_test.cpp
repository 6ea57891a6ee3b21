/*
 * Exercises the side pay columns from configuration to label text. The fixture prepares a
 * jacks-or-better paytable, a bet manager and an inactive holder for row templates; each test then
 * picks a controller and row type and has the columns built. From there the tests change the game
 * type, bets, pot, trainer display or screen size and read the results back from the scene. The
 * order of setup matters, because a build reads the templates, the configuration and the screen
 * size as they stand at that moment.
 */
#include <gtest/gtest.h>

#include "economy/progressive_manager.h"
#include "engine/formats.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "poker/core/test_cards.h"
#include "poker/round/app_settings.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/side_cat.h"
#include "poker/round/side_cat_configs.h"
#include "poker/round/side_cat_controller.h"
#include "poker/round/side_cat_controller_portrait.h"
#include "poker/round/split_side_cat.h"
#include "poker/round/split_side_cat_bet_header.h"
#include "poker/round/split_side_cat_controller.h"

namespace {

using Info = SideCatConfigs::SideCatInfo;

engine::SceneObject& UiChild(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject& child = parent.AddChild(name);
  child.AddComponent<engine::RectTransform>();
  return child;
}

engine::Text& Label(engine::SceneObject& row, const std::string& name) {
  return UiChild(row, name).AddComponent<engine::Text>();
}

// Jacks or better on the controller, a bet manager at one credit, and columns built from
// templates that sit under an inactive holder.
class SideColumnsTest : public PanelTest {
protected:
  // The pot state is shared by the process, so it is reset both before and after a test; otherwise
  // a pot selected in one test could show up in the next one's top row.
  void SetUp() override {
    PanelTest::SetUp();
    ProgressiveManager::ResetForTests();
    jacks = test_cards::FromSchedule(Paytable::F0SF0);
    paytables.gameConfigs = {{Paytable::JacksBetter, {jacks.get()}}};
    paytables.Awake();
    bets = &engine::CreateObject("Bets").AddComponent<BetManager>();
    bets->Initialise();
    root = &engine::CreateObject("Canvas");
    root->AddComponent<engine::RectTransform>();
    templates = &UiChild(*root, "Templates");
    // Only copies of the templates should appear as rows, so the originals stay under an inactive
    // parent.
    templates->SetActive(false);
  }
  void TearDown() override {
    ProgressiveManager::ResetForTests();
    PanelTest::TearDown();
  }

  // The labels are children of the row object, so a copy of the template brings its own labels
  // along.
  template <typename Row>
  engine::SceneObject& RowTemplate(const std::string& name) {
    engine::SceneObject& object = UiChild(*templates, name);
    Row& row = object.AddComponent<Row>();
    row.SetEvalLabel(&Label(object, "Eval"));
    row.SetWinLabel(&Label(object, "Win"));
    // The extra setters exist only on split rows. The compile-time branch keeps them from being
    // compiled for a plain SideCat.
    if constexpr (std::is_same_v<Row, SplitSideCat>) {
      row.SetLowBetLabel(&Label(object, "Low"));
      row.SetHighBetLabel(&Label(object, "High"));
    }
    return object;
  }

  // The object stays inactive while it is filled, so its components start with templates, columns
  // and configuration in place. The paytable is selected after that, and a frame runs before the
  // caller looks at the rows.
  template <typename Controller, typename Row = SideCat>
  Controller& MakeColumns(std::vector<Info> left, std::vector<Info> right) {
    engine::SceneObject& object = UiChild(*root, "SideCats");
    object.SetActive(false);
    Controller& controller = object.AddComponent<Controller>();
    controller.singleSideCat = &RowTemplate<Row>("Single");
    controller.doubleSideCat = &RowTemplate<Row>("Double");
    controller.leftColumn = &UiChild(*root, "Left");
    controller.rightColumn = &UiChild(*root, "Right");
    controller.leftColumn->template AddComponent<engine::VerticalLayoutGroup>();
    // The trainer test expects this spacing of 20 to come back once the trainer is hidden.
    controller.rightColumn->template AddComponent<engine::VerticalLayoutGroup>().spacing = 20;
    configs = &object.AddComponent<SideCatConfigs>();
    // The single configuration covers jacks or better alone, which leaves any other game type
    // without rows.
    configs->configurations = {{{Paytable::JacksBetter}, std::move(left), std::move(right)}};
    object.SetActive(true);
    paytables.SetDefault();
    Frame();
    return controller;
  }

  // Reads the rows from the column object, so it checks the order in the scene and not the order
  // of the controller's own list.
  static std::vector<std::string> Labels(const engine::SceneObject* column) {
    std::vector<std::string> labels;
    for (engine::SceneObject* row : SideCatController::Rows(column))
      labels.push_back(row->GetComponent<SideCat>()->EvalLabel()->text);
    return labels;
  }
  // Throws when the row is missing, so a failed build ends the test here and not through a bad
  // reference.
  static SideCat& RowFor(const SideCatController& controller, EvalType eval) {
    for (SideCat* row : controller.sideCats)
      if (row->Eval() == eval) return *row;
    throw std::runtime_error("no row");
  }
  static float Spacing(const engine::SceneObject* column) {
    return column->GetComponent<engine::VerticalLayoutGroup>()->spacing;
  }

  // The paytable configuration keeps a plain pointer to this object. Being declared before the
  // controller, it is destroyed after it.
  std::unique_ptr<Paytable> jacks;
  PaytableController paytables;
  BetManager* bets = nullptr;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* templates = nullptr;
  SideCatConfigs* configs = nullptr;
};

TEST_F(SideColumnsTest, AGameTypeChangeBuildsItsRowsAndATypeWithoutAConfigurationNone) {
  auto& controller = MakeColumns<SideCatController>(
      {{EvalType::RoyalFlush, 1}, {EvalType::StraightFlush, 0}},
      {{EvalType::FourKind, 0}, {EvalType::FullHouse, 0}, {EvalType::Flush, 0}});
  EXPECT_EQ(Labels(controller.leftColumn), (std::vector<std::string>{"Royal Flush", "Straight Flush"}));
  EXPECT_EQ(Labels(controller.rightColumn), (std::vector<std::string>{"4 of a Kind", "Full House", "Flush"}));
  EXPECT_EQ(controller.normalRightSideCatSize, 3);
  // The list holds the left column's rows first, so indexes 0 and 1 are on the left and index 2
  // starts the right column.
  ASSERT_EQ(controller.sideCats.size(), 5u);
  // The number beside an entry picks the template: the 1 on the royal flush gives a copy of the
  // double row, the 0 on the straight flush a copy of the single one.
  EXPECT_EQ(controller.sideCats[0]->Object().Name(), "Double(Clone)");
  EXPECT_EQ(controller.sideCats[1]->Object().Name(), "Single(Clone)");
  EXPECT_TRUE(controller.sideCats[0]->isLeftColumn);
  EXPECT_FALSE(controller.sideCats[2]->isLeftColumn);
  EXPECT_TRUE(controller.sideCats[0]->showProgressive) << "the top award";
  EXPECT_FALSE(controller.sideCats[1]->showProgressive);
  EXPECT_EQ(configs->ActiveConfiguration(), &configs->configurations[0]);

  // No configuration names this type, so the five earlier rows have to go and nothing replaces
  // them.
  configs->OnGameTypeChanged(Paytable::DeucesWild);
  Frame();
  EXPECT_EQ(configs->ActiveConfiguration(), nullptr);
  EXPECT_TRUE(controller.sideCats.empty());
  EXPECT_TRUE(SideCatController::Rows(controller.leftColumn).empty());
  EXPECT_TRUE(SideCatController::Rows(controller.rightColumn).empty());
}

TEST_F(SideColumnsTest, PaysFollowTheMainHandsBetAndTheTopRowShowsTheScreensPotAtMaximumBet) {
  auto& controller = MakeColumns<SideCatController>({{EvalType::RoyalFlush, 0}}, {{EvalType::FullHouse, 0}});
  SideCat& royal = RowFor(controller, EvalType::RoyalFlush);
  SideCat& fullHouse = RowFor(controller, EvalType::FullHouse);
  // The bet starts at one credit, so adding 2 makes it 3. The royal flush then shows 250 x 3 =
  // 750.
  bets->IncrementBets(2);
  EXPECT_EQ(fullHouse.WinLabel()->text, std::to_string(jacks->CalculateWin(EvalType::FullHouse, 3)));
  EXPECT_EQ(royal.WinLabel()->text, "750");

  bets->SetBetMax();
  EXPECT_EQ(royal.WinLabel()->text, "4000") << "no pot: the maximum-bet pay";
  ProgressiveManager::SetActivePot(99.0);
  // The pay is turned into money through the denomination before the pot is added, and the sum is
  // divided by 100. With a denomination of 25 that is (100000 + 99) / 100 = 1000.99.
  EXPECT_EQ(royal.WinLabel()->text, engine::Format::Currency((4000.0 * CreditManager::Denom() + 99.0) / 100.0))
      << "a pot selection refreshes the row";
  // The pot belongs to the top row, so the full house keeps its plain maximum-bet pay.
  EXPECT_EQ(fullHouse.WinLabel()->text, std::to_string(jacks->CalculateWin(EvalType::FullHouse, true)));

  // No bet changes here, so the setting alone has to refresh the label.
  AppSettings::SetProgressiveJackpots(false);
  EXPECT_EQ(royal.WinLabel()->text, "4000") << "switched off, the row goes back to the pay";
}

// Nine rows on the right and two on the left become six and five: the first three on the right go
// to the end of the left column, keeping their order.
TEST_F(SideColumnsTest, TheTrainerMovesTheRightColumnsSurplusLeftAndBackInOrder) {
  const std::vector<EvalType> right{EvalType::StraightFlush, EvalType::FourKind, EvalType::FullHouse,
                                    EvalType::Flush,         EvalType::Straight, EvalType::ThreeKind,
                                    EvalType::TwoPair,       EvalType::JacksBetter, EvalType::FourAces};
  std::vector<Info> rightInfo;
  for (EvalType eval : right) rightInfo.push_back({eval, 0});
  auto& controller = MakeColumns<SideCatController>({{EvalType::RoyalFlush, 0}, {EvalType::FiveKind, 0}}, rightInfo);
  const auto leftBefore = Labels(controller.leftColumn);
  const auto rightBefore = Labels(controller.rightColumn);

  controller.OnTrainerDisplay();
  // This run ends before the move and the next one carries past it, which pins the delay between
  // the two.
  Run(0.05f, 0.05f);
  EXPECT_EQ(SideCatController::Rows(controller.rightColumn).size(), 9u) << "it waits out the panel's layout";
  Run(0.1f, 0.05f);
  EXPECT_EQ(Labels(controller.rightColumn), std::vector<std::string>(rightBefore.begin() + 3, rightBefore.end()));
  EXPECT_EQ(Labels(controller.leftColumn),
            (std::vector<std::string>{leftBefore[0], leftBefore[1], rightBefore[0], rightBefore[1], rightBefore[2]}));
  EXPECT_EQ(Spacing(controller.rightColumn), 5.0f);
  for (SideCat* row : controller.sideCats) EXPECT_EQ(row->Object().Rect()->LocalScale().x, 0.75f);

  // No time is run after this call, so the rows must be back at once. The three that moved have to
  // return above the six that stayed, or the order check fails.
  controller.OnTrainerHide();
  EXPECT_EQ(Labels(controller.rightColumn), rightBefore);
  EXPECT_EQ(Labels(controller.leftColumn), leftBefore);
  EXPECT_EQ(Spacing(controller.rightColumn), 20.0f);
  for (SideCat* row : controller.sideCats) EXPECT_EQ(row->Object().Rect()->LocalScale().x, 0.8f);
}

TEST_F(SideColumnsTest, SplitRowsShowTheLowAndHighBetsPaysWhileTheHandsBetDifferently) {
  auto& controller = MakeColumns<SplitSideCatController, SplitSideCat>({{EvalType::FullHouse, 0}},
                                                                      {{EvalType::Flush, 0}});
  engine::SceneObject& headerObject = UiChild(*root, "Header");
  headerObject.SetActive(false);
  auto& header = headerObject.AddComponent<SplitSideCatBetHeader>();
  header.split = &UiChild(headerObject, "Split");
  header.nonSplit = &UiChild(headerObject, "NonSplit");
  header.splitBetLabel_Lower = &header.split->AddComponent<engine::Text>();
  header.splitBetLabel_Higher = &UiChild(*header.split, "High").AddComponent<engine::Text>();
  header.nonSplitBetLabel = &header.nonSplit->AddComponent<engine::Text>();
  controller.betHeaders = {&header};
  // The heading was attached after MakeColumns had already built the rows, so the game type is
  // announced again to get a build that knows about it.
  configs->OnGameTypeChanged(Paytable::JacksBetter);
  Frame();
  EXPECT_TRUE(headerObject.ActiveSelf()) << "a build shows the headers";

  // Fetched after the second build, because a row from the first build may have been replaced.
  auto& row = dynamic_cast<SplitSideCat&>(RowFor(controller, EvalType::FullHouse));
  // Writing the bets directly bypasses the manager's own methods, so the change event is raised by
  // hand. Hand 0 supplies the high bet of 3, and the first bet that differs supplies the low bet
  // of 1.
  bets->Bets = {3, 3, 1, 1};
  bets->BonusBets = {0, 0, 0, 0};
  BetManager::onBetChanged.Raise();
  EXPECT_EQ(row.LowBetLabel()->text, std::to_string(jacks->CalculateWin(EvalType::FullHouse, 1)));
  EXPECT_EQ(row.HighBetLabel()->text, std::to_string(jacks->CalculateWin(EvalType::FullHouse, 3)));
  EXPECT_FALSE(row.WinLabel()->Object().ActiveSelf());
  EXPECT_TRUE(row.LowBetLabel()->Object().ActiveSelf());
  EXPECT_EQ(header.splitBetLabel_Lower->text, "1");
  EXPECT_EQ(header.splitBetLabel_Higher->text, "3");
  EXPECT_TRUE(header.split->ActiveSelf());
  EXPECT_FALSE(header.nonSplit->ActiveSelf());

  // Level bets below the maximum bring back the single pay, and the pair of labels must be hidden
  // again.
  bets->Bets = {2, 2, 2, 2};
  BetManager::onBetChanged.Raise();
  EXPECT_EQ(row.WinLabel()->text, std::to_string(jacks->CalculateWin(EvalType::FullHouse, 2)));
  EXPECT_TRUE(row.WinLabel()->Object().ActiveSelf());
  EXPECT_FALSE(row.HighBetLabel()->Object().ActiveSelf());
  EXPECT_EQ(header.nonSplitBetLabel->text, "2");
  EXPECT_FALSE(header.split->ActiveSelf());
}

TEST_F(SideColumnsTest, PortraitColumnsAreBuiltOnTabletsOnly) {
  struct Case {
    int width, height;
    std::size_t rows;
  };
  for (const Case c : {Case{1080, 1920, 0}, Case{1536, 2048, 2}}) {
    // The size is set before the columns are made, because the tablet check runs during the build.
    // The first case has a ratio of 0.5625 and gets no rows; the second has 0.75 and gets both.
    engine::Screen::SetSize(c.width, c.height);
    auto& controller = MakeColumns<SideCatController_Portrait>({{EvalType::RoyalFlush, 0}}, {{EvalType::Flush, 0}});
    EXPECT_EQ(controller.sideCats.size(), c.rows) << c.width << " x " << c.height;
    // Removing the controller between cases keeps the one built for the previous size from taking
    // part in the next build.
    controller.Object().Destroy();
    Frame();
  }
}

}  // namespace
