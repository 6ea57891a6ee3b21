/*
 * Tests the landscape and portrait pay grids, their controllers and the multiplier cells against a
 * real jacks-or-better paytable. The fixture sets up the paytable controller, bet manager and
 * canvas, and each grid is wired while inactive so that its enable step finds complete scene data.
 * Most tests then activate the paytable with SetDefault, which makes the grid build its rows, and
 * step frames where values or flash colours arrive later. Static managers are reset around every
 * test because their state would otherwise carry over.
 */
#include <gtest/gtest.h>

#include "economy/achievement_manager.h"
#include "economy/progressive_manager.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/formats.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "poker/core/eval_labels.h"
#include "poker/core/test_cards.h"
#include "poker/round/deal.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/game_see_pays_table.h"
#include "poker/round/hold.h"
#include "poker/round/multiplier_see_pays_table_portrait.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/see_pays_controller.h"
#include "poker/round/see_pays_table.h"
#include "poker/round/see_pays_table_portrait.h"

namespace {

// The expected dot count of the label test depends on this width.
constexpr float kLabelColumnWidth = 300.0f;

// A jacks-or-better paytable on the controller, a bet manager at one credit and a grid with a
// label column and five value columns whose templates are plain texts.
class PayGridTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    ProgressiveManager::ResetForTests();
    AchievementManager::ResetForTests();
    GameSeePaysController::ResetInstance();
    jacks = test_cards::FromSchedule(Paytable::F0SF0);
    // The controller gets a bare pointer; the fixture keeps ownership of the paytable.
    controller.gameConfigs = {{Paytable::JacksBetter, {jacks.get()}}};
    controller.Awake();
    bets = &engine::CreateObject("Bets").AddComponent<BetManager>();
    bets->Initialise();
    canvas = &engine::CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    ProgressiveManager::ResetForTests();
    AchievementManager::ResetForTests();
    GameSeePaysController::ResetInstance();
    PanelTest::TearDown();
  }

  static engine::SceneObject& UiChild(engine::SceneObject& parent, const std::string& name, float width) {
    engine::SceneObject& child = parent.AddChild(name);
    engine::RectTransform& rect = child.AddComponent<engine::RectTransform>();
    // With both anchors on one point, the size delta is the whole size, so a width of 300 really
    // measures 300.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({width, 400});
    return child;
  }
  static void AddTemplateText(engine::SceneObject& column) {
    engine::SceneObject& text = UiChild(column, "Text", 100);
    // Pooled rows are copies of this text, so they start in the normal colour that the flash tests
    // compare with.
    text.AddComponent<engine::Text>().color = SeePaysTable::LabelColor_Normal;
  }

  template <typename Grid>
  Grid& MakeGrid() {
    engine::SceneObject& object = UiChild(*canvas, "Grid", 800);
    // Enabling builds the pools from the columns, so the object stays inactive until every column
    // and template is in place.
    object.SetActive(false);
    Grid& grid = object.AddComponent<Grid>();
    grid.labelCol = &UiChild(object, "Labels", kLabelColumnWidth);
    AddTemplateText(*grid.labelCol);
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject& column = UiChild(object, "Col" + std::to_string(i + 1), 60);
      column.AddComponent<engine::Image>();
      AddTemplateText(column);
      grid.valueCols.push_back(&column);
    }
    grid.UnusedTextPoolParent = &object.AddChild("Unused");
    grid.UnusedTextPoolParent->SetActive(false);
    grid.backgroundColor = {0, 0, 1, 1};
    grid.highlightColor = {1, 0, 0, 1};
    // Activation runs OnEnable, which builds the pools and subscribes to paytable changes.
    object.SetActive(true);
    return grid;
  }

  static int RowOf(const SeePaysTable& grid, EvalType eval) {
    const auto items = grid.ShownItems();
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].eval == eval) return static_cast<int>(i);
    // Cell turns this -1 into a huge index, so asking for a category without a row throws from
    // at() instead of reading a wrong text.
    return -1;
  }
  static std::string Cell(const SeePaysTable& grid, int col, EvalType eval) {
    return grid.payTexts.at(static_cast<std::size_t>(col)).at(static_cast<std::size_t>(RowOf(grid, eval)))->text;
  }

  // Declared before the controller so that it is destroyed after it, as the controller's
  // configuration points to it.
  std::unique_ptr<Paytable> jacks;
  PaytableController controller;
  BetManager* bets = nullptr;
  engine::SceneObject* canvas = nullptr;
};

TEST_F(PayGridTest, EveryCellPaysItsColumnsBetAndTheLastColumnTheMaximumBetPay) {
  // Counted before the Lumbreck item is added, so the grid must show exactly this many rows
  // although the paytable holds one more.
  const std::size_t rows = jacks->paytableItems.size();
  jacks->paytableItems.push_back({EvalType::FourKind_LB, 10, 0});
  SeePaysTable& grid = MakeGrid<SeePaysTable>();
  controller.SetDefault();
  // The rows exist right after SetDefault, but their texts are filled on the next frame.
  Frame();
  const Paytable& paytable = *PaytableController::Active();
  ASSERT_EQ(grid.labelTexts.size(), rows) << "the Lumbreck result has no row";
  for (const PaytableItem& item : grid.ShownItems()) {
    for (int col = 0; col < 4; ++col)
      EXPECT_EQ(Cell(grid, col, item.eval), std::to_string(paytable.CalculateWin(item.eval, col + 1)))
          << EvalTypeName(item.eval) << " at bet " << col + 1;
    // The fifth column is compared with the maximum-bet pay, which need not be a multiple of the
    // one-coin pay.
    EXPECT_EQ(Cell(grid, 4, item.eval), std::to_string(paytable.CalculateWin(item.eval, true)));
  }
  // The one-coin royal pays 250, so five times that would be 1250.
  EXPECT_EQ(Cell(grid, 4, EvalType::RoyalFlush), "4000") << "not five times the one-coin pay";
  // Rows follow paytable order and the texts sit in their columns.
  EXPECT_EQ(grid.labelTexts.front()->Object().Parent(), grid.labelCol);
  // Column index 2 holds the pays for bet 3.
  EXPECT_EQ(grid.payTexts[2].front()->Object().Parent(), grid.valueCols[2]);
}

TEST_F(PayGridTest, LabelsAreUpperCaseAndDottedOutToTheColumnWidth) {
  SeePaysTable& grid = MakeGrid<SeePaysTable>();
  controller.SetDefault();
  Frame();
  const std::string& label = grid.labelTexts.at(static_cast<std::size_t>(RowOf(grid, EvalType::FullHouse)))->text;
  const std::string name = "FULL HOUSE";
  // The name is checked first, so that the rest of the text can be compared as dots alone.
  ASSERT_EQ(label.substr(0, name.size()), name);
  // Headless glyphs are 7 wide and a space 4.2: the pad is ceil((300 - 67.2) / 7) = 34 dots.
  EXPECT_EQ(label.substr(name.size()), std::string(34, '.') + SeePaysTable::LabelDots);
}

TEST_F(PayGridTest, TheBetsColumnIsHighlightedAndOutOfRangeBetsAreClamped) {
  SeePaysTable& grid = MakeGrid<SeePaysTable>();
  controller.SetDefault();
  struct Case {
    int bet, shown;
  };
  // Bet 0 is raised to 1 and bet 7 lowered to 5. No frame is stepped, because SetBet recolours the
  // columns at once.
  for (const Case c : {Case{0, 1}, Case{3, 3}, Case{5, 5}, Case{7, 5}}) {
    grid.SetBet(c.bet);
    EXPECT_EQ(grid.bet, c.shown);
    for (int col = 0; col < 5; ++col)
      EXPECT_EQ(grid.valueCols[static_cast<std::size_t>(col)]->GetComponent<engine::Image>()->color,
                col + 1 == c.shown ? grid.highlightColor : grid.backgroundColor)
          << "bet " << c.bet << ", column " << col + 1;
  }
}

TEST_F(PayGridTest, TheWinRowFlashesInTheBetsColumnUntilTheNextDeal) {
  GameSeePaysTable& grid = MakeGrid<GameSeePaysTable>();
  controller.SetDefault();
  Frame();
  const auto row = static_cast<std::size_t>(RowOf(grid, EvalType::FullHouse));
  engine::Text& label = *grid.labelTexts[row];
  // A win at bet 3 lights column index 2; index 1 is watched to show that the neighbouring column
  // stays normal.
  engine::Text& pay = *grid.payTexts[2][row];
  engine::Text& otherColumn = *grid.payTexts[1][row];

  grid.FlashWin(EvalType::FullHouse, 3);
  EXPECT_EQ(label.color, SeePaysTable::LabelColor_Highlight);
  EXPECT_EQ(pay.color, SeePaysTable::LabelColor_Highlight);
  EXPECT_EQ(otherColumn.color, SeePaysTable::LabelColor_Normal);
  // Just over a second passes the flip threshold once, turning the row back to normal, and the
  // same time again lights it once more.
  Run(1.05f, 0.05f);
  EXPECT_EQ(pay.color, SeePaysTable::LabelColor_Normal);
  Run(1.05f, 0.05f);
  EXPECT_EQ(pay.color, SeePaysTable::LabelColor_Highlight) << "it keeps flashing through the idle phase";

  engine::SceneObject& stateObject = engine::CreateObject("Deal");
  States::Deal& deal = stateObject.AddComponent<States::Deal>();
  // Raising the event directly stands in for a real round. The following frame is needed because
  // the routine restores the colours only when it resumes.
  StateManager::stateBegins.Raise(&deal);
  Frame();
  EXPECT_FALSE(grid.flashing);
  EXPECT_EQ(label.color, SeePaysTable::LabelColor_Normal);
  EXPECT_EQ(pay.color, SeePaysTable::LabelColor_Normal);
}

TEST_F(PayGridTest, AHoldStartOrABetChangeEndsTheFlashAndAnAbsentCategoryFlashesTheTopRow) {
  GameSeePaysTable& grid = MakeGrid<GameSeePaysTable>();
  controller.SetDefault();
  Frame();
  // Jacks or better has no five-jokers row, so the search fails and row 0 is used.
  grid.FlashWin(EvalType::FiveJokers, 1);
  EXPECT_EQ(grid.labelTexts[0]->color, SeePaysTable::LabelColor_Highlight);
  EXPECT_EQ(grid.payTexts[0][0]->color, SeePaysTable::LabelColor_Highlight);
  engine::SceneObject& stateObject = engine::CreateObject("Hold");
  // SeePaysTable itself ends the flash only for a deal, so the hold case is tested on
  // GameSeePaysTable.
  StateManager::stateBegins.Raise(&stateObject.AddComponent<Hold>());
  Frame();
  EXPECT_EQ(grid.labelTexts[0]->color, SeePaysTable::LabelColor_Normal);

  grid.FlashWin(EvalType::TwoPair, 2);
  // The bet change clears the flag through OnBetChanged, without any state event.
  grid.SetBet(4);
  Frame();
  EXPECT_FALSE(grid.flashing);
}

TEST_F(PayGridTest, APokerScreenShowsItsOwnPotInTheTopAwardCell) {
  GameSeePaysTable& grid = MakeGrid<GameSeePaysTable>();
  controller.SetDefault();
  Frame();
  ProgressiveManager::SetActivePot(1234.9);
  // The pot's fraction is dropped, so 1234.9 counts as 1234. It is added to 4000 coins times the
  // denomination, and the sum is divided by 100: a denomination of 1 would give 52.34.
  const std::string jackpot =
      engine::Format::Currency((4000.0 * CreditManager::Denom() + 1234.0) / 100.0);
  // UpdateValues has not been called since the pot was set, so the grid has to refresh by itself.
  EXPECT_EQ(Cell(grid, 4, EvalType::RoyalFlush), jackpot) << "single hand: at any bet";
  EXPECT_EQ(Cell(grid, 3, EvalType::RoyalFlush), std::to_string(jacks->CalculateWin(EvalType::RoyalFlush, 4)));
  const std::size_t top = static_cast<std::size_t>(RowOf(grid, EvalType::RoyalFlush));
  EXPECT_EQ(grid.labelTexts[top]->text.find("Progressive"), std::string::npos) << "only at maximum bet";

  // The label depends on the bet manager being at maximum bet, so the texts are refreshed after
  // that changes.
  bets->SetBetMax();
  grid.UpdateValues();
  // The 34 characters are the 33 of the label and the first dot of its leader.
  EXPECT_EQ(grid.labelTexts[top]->text.substr(0, 34), "ROYAL FLUSH + Progressive Jackpot.");

  ProgressiveManager::SetActivePot(std::nullopt);
  grid.UpdateValues();
  EXPECT_EQ(Cell(grid, 4, EvalType::RoyalFlush), "4000") << "no pot: the paytable's pay";
}

TEST_F(PayGridTest, AMultiHandScreenShowsThePotOnlyAtMaximumBetAndAContestNever) {
  Dealer dealer;
  // Three entries are enough to make this a multi-hand screen; the hands themselves can be null.
  dealer.hands = {nullptr, nullptr, nullptr};
  dealer.Awake();
  GameSeePaysTable& grid = MakeGrid<GameSeePaysTable>();
  controller.SetDefault();
  Frame();
  ProgressiveManager::SetActivePot(500.0);
  // The bet is still one credit, so the pot must not show yet.
  EXPECT_EQ(Cell(grid, 4, EvalType::RoyalFlush), "4000");
  bets->SetBetMax();
  grid.UpdateValues();
  // A leading dollar sign tells the pot's currency text from the plain number of a paytable pay.
  EXPECT_EQ(Cell(grid, 4, EvalType::RoyalFlush).front(), '$');

  ContestController::SetCurrentSession(std::make_shared<ContestSession>());
  // The bet is still at maximum, so only the contest session can keep the pot out of the cell.
  grid.OnProgressiveEnabled(true);
  EXPECT_EQ(Cell(grid, 4, EvalType::RoyalFlush), "4000");
  // The dealer is a local object, so the shared instance is reset before it goes out of scope.
  Dealer::ResetInstance();
}

TEST_F(PayGridTest, BetMaxSweepsTheHighlightAcrossTheColumnsAndCountsTheBigBet) {
  AchievementManager::SetEnabled(true);
  // With a target of 1, a single maximum bet has to unlock the achievement.
  AchievementManager::Configure(AchievementManager::Achievement::BigBet, 1);
  GameSeePaysTable& grid = MakeGrid<GameSeePaysTable>();
  engine::SceneObject& object = engine::CreateObject("SeePays");
  object.SetActive(false);
  auto& pays = object.AddComponent<GameSeePaysController>();
  pays.seePaysTable = &grid;
  object.SetActive(true);
  controller.SetDefault();
  Frame();

  pays.BetMax();
  // Read before any frame has passed, so the first entry proves that the sweep starts at column 1
  // instead of jumping to 5.
  std::vector<int> shown{grid.bet};
  for (int i = 0; i < 4; ++i) {
    // Each step is just long enough for the sweep to move on by one column.
    Frame(0.061f);
    shown.push_back(grid.bet);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(AchievementManager::IsUnlocked(AchievementManager::Achievement::BigBet));
}

TEST_F(PayGridTest, TheGameControllerFollowsTheMainHandsBetAndFlashesTheRoundsWin) {
  GameSeePaysTable& grid = MakeGrid<GameSeePaysTable>();
  engine::SceneObject& object = engine::CreateObject("SeePays");
  object.SetActive(false);
  auto& pays = object.AddComponent<GameSeePaysController>();
  pays.seePaysTable = &grid;
  engine::Text& dealLabel = object.AddComponent<engine::Text>();
  // Some text must be present, or the later check that the bet change empties the label would
  // prove nothing.
  dealLabel.text = "FLUSH";
  pays.dealHandLabel = &dealLabel;
  object.SetActive(true);
  EXPECT_EQ(GameSeePaysController::_instance(), &pays);
  controller.SetDefault();
  Frame();

  // One credit plus two gives bet 3, and the grid must follow without being told directly.
  bets->IncrementBets(2);
  EXPECT_EQ(grid.bet, 3);
  EXPECT_EQ(dealLabel.text, "");
  GameSeePaysController::_instance()->SetWin(EvalType::Flush, 3);
  EXPECT_TRUE(grid.flashing);
  object.SetActive(false);
  // Deactivating the controller must withdraw the shared instance, so no caller reaches a
  // controller that is switched off.
  EXPECT_EQ(GameSeePaysController::_instance(), nullptr);
}

TEST_F(PayGridTest, ThePayViewsArrowsStopAtOneAndFive) {
  SeePaysTable& grid = MakeGrid<SeePaysTable>();
  controller.SetDefault();
  // One credit plus three gives the bet of 4 expected when the view opens.
  bets->IncrementBets(3);
  engine::SceneObject& object = engine::CreateObject("PayView");
  engine::Button& up = engine::CreateObject("Up").AddComponent<engine::Button>();
  engine::Button& down = engine::CreateObject("Down").AddComponent<engine::Button>();
  std::vector<bool> states;
  // Subscribed before the view is activated, because Awake already raises the first true.
  auto subscription = SeePaysController::onStateChanged.Subscribe([&](bool shown) { states.push_back(shown); });
  // Awake subscribes only to buttons that are set by then, so the object stays inactive while they
  // are wired.
  object.SetActive(false);
  auto& view = object.AddComponent<SeePaysController>();
  view.seePaysTable = &grid;
  view.betUp = &up;
  view.betDown = &down;
  object.SetActive(true);
  EXPECT_EQ(grid.bet, 4) << "it opens on the main hand's bet";

  up.onClick.Raise();
  EXPECT_EQ(grid.bet, 5);
  EXPECT_FALSE(up.interactable);
  // Calling the handler directly goes past the disabled button and tests the clamp itself: 6
  // becomes 5.
  view.OnBetUp();
  EXPECT_EQ(view.Bet(), 5);
  // Four presses lead from 5 to 1, and the two extra ones must leave it there.
  for (int i = 0; i < 6; ++i) down.onClick.Raise();
  EXPECT_EQ(grid.bet, 1);
  EXPECT_FALSE(down.interactable);
  EXPECT_TRUE(up.interactable);
  // No exit button is wired, which Awake accepts, so the handler is called directly.
  view.OnExit();
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

// Portrait: one cell per row with the category and the current bet's pay.
class PortraitPayGridTest : public PayGridTest {
protected:
  SeePaysTable_Portrait& MakePortraitGrid() {
    engine::SceneObject& object = UiChild(*canvas, "Grid", 400);
    object.SetActive(false);
    auto& grid = object.AddComponent<SeePaysTable_Portrait>();
    engine::SceneObject& cellObject = UiChild(object, "Cell", 400);
    auto& cell = cellObject.AddComponent<SeePaysTableCell_Portrait>();
    engine::SceneObject& category = UiChild(cellObject, "Category", 300);
    category.AddComponent<engine::Text>();
    // This preset is not blank, so the cell keeps it as the suffix instead of capturing the text's
    // own content.
    cell.defaultCategoryText = " :";
    cell.SetCategoryText(category.GetComponent<engine::Text>());
    cell.SetValueText(&UiChild(cellObject, "Value", 100).AddComponent<engine::Text>());
    cell.AddHighlightImage(&UiChild(cellObject, "Glow", 400).AddComponent<engine::Image>());
    cell.highlightColor = {1, 1, 0, 1};
    // The template has to be set before activation, when the pool is made from it.
    grid.cellTemplate = &cell;
    object.SetActive(true);
    return grid;
  }
};

TEST_F(PortraitPayGridTest, LabelsAreSpelledOutForTheNarrowCell) {
  struct Case {
    const char* label;
    const char* shown;
  };
  // The cases cover both spellings of a comma, with and without a following space, as well as a
  // label that needs no change.
  for (const Case c : {Case{"4 Aces w/ 2,3,4", "4 Aces with 2, 3, 4"},
                       Case{"Royal Flush w/ Deuces", "Royal Flush with Deuces"},
                       Case{"4 2's,3's,4's", "4 2's, 3's, 4's"}, Case{"4 Js, Qs", "4 Js, Qs"},
                       Case{"Full House", "Full House"}})
    EXPECT_EQ(SeePaysTable_Portrait::SpellOutLabel(c.label), c.shown) << c.label;
}

TEST_F(PortraitPayGridTest, EachCellShowsTheCurrentBetsPayWithSeparators) {
  SeePaysTable_Portrait& grid = MakePortraitGrid();
  controller.SetDefault();
  // No frame is stepped here, because the portrait grid fills its cells as soon as the paytable
  // changes.
  ASSERT_EQ(grid.activeCells.size(), jacks->paytableItems.size());
  const std::size_t top = static_cast<std::size_t>(RowOf(grid, EvalType::RoyalFlush));
  SeePaysTableCell_Portrait& royal = *grid.activeCells[top];
  EXPECT_EQ(royal.Evaluation(), EvalType::RoyalFlush);
  EXPECT_EQ(royal.CategoryText()->text, "Royal Flush :") << "the cell's own text follows the label";
  EXPECT_EQ(royal.ValueText()->text, "250");
  grid.SetBet(5);
  EXPECT_EQ(royal.ValueText()->text, "4,000");
  // A second update must not take the finished label for the default text, which would repeat the
  // category.
  EXPECT_EQ(royal.CategoryText()->text, "Royal Flush :");
  EXPECT_NE(royal.ValueText(), grid.activeCells[top + 1]->ValueText()) << "each copy has its own texts";
}

TEST_F(PortraitPayGridTest, TheWinCellFlashesAndAnAbsentCategoryFlashesNothing) {
  SeePaysTable_Portrait& grid = MakePortraitGrid();
  controller.SetDefault();
  SeePaysTableCell_Portrait& flush = *grid.activeCells[static_cast<std::size_t>(RowOf(grid, EvalType::Flush))];
  engine::Image& glow = *flush.HighlightImages().front();

  // The base grid would light its top row for an absent category; the portrait grid must not start
  // a flash at all.
  grid.FlashWin(EvalType::FiveJokers, 1);
  EXPECT_FALSE(grid.flashing);
  grid.FlashWin(EvalType::Flush, 1);
  EXPECT_EQ(glow.color, flush.highlightColor);
  Run(1.05f, 0.05f);
  EXPECT_EQ(glow.color, engine::Color::Clear());
  Run(1.05f, 0.05f);
  EXPECT_EQ(glow.color, flush.highlightColor);
  // StopFlash only clears the flag, so the glow goes out on the next frame, when the routine
  // resumes.
  grid.StopFlash();
  Frame();
  EXPECT_EQ(glow.color, engine::Color::Clear());
}

TEST_F(PortraitPayGridTest, MultiplierCellsShowTheRunningControllersMultiplier) {
  const MultiplierSeePaysTable_Portrait::MultiplierMap single{{EvalType::FullHouse, 3}};
  const MultiplierSeePaysTable_Portrait::MultiplierMap reels{{EvalType::FullHouse, 7}};
  // The grid needs no scene object here, as only its text function is called.
  MultiplierSeePaysTable_Portrait grid;
  const PaytableItem fullHouse{EvalType::FullHouse, 9, 0};
  EXPECT_EQ(grid.GetPayTextFor(0, fullHouse, false), "1x") << "no multiplier game runs";
  // The callbacks return pointers to local maps, so they are reset at the end, before those maps
  // go out of scope.
  MultiplierSeePaysTable_Portrait::reelMultipliers = [&] { return &reels; };
  EXPECT_EQ(grid.GetPayTextFor(0, fullHouse, false), "7x");
  MultiplierSeePaysTable_Portrait::singleHandMultipliers = [&] { return &single; };
  EXPECT_EQ(grid.GetPayTextFor(0, fullHouse, false), "3x") << "the single-hand controller comes first";
  // The single-hand map is in use but has no flush, and the result must fall back to 1x instead of
  // trying the reel map.
  EXPECT_EQ(grid.GetPayTextFor(0, {EvalType::Flush, 6, 0}, false), "1x") << "a category missing from the map";
  MultiplierSeePaysTable_Portrait::ResetForTests();
}

}  // namespace
