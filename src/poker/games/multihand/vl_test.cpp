/*
 * Checks the multiplier feature from its small parts up to whole screens: stored text, queue,
 * mapping, streak tables, the pay grid's window and the tablet layout. The screen tests load a
 * real scene and then announce round states themselves instead of playing a round. Order matters
 * there: a result evaluated during a draw is queued, and the next deal puts it in force.
 * Controllers, dialogs and the built screen keep static state, so the screen fixture resets them
 * before and after each test.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/core/eval_labels.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/paytable_values.h"
#include "poker/games/multihand/vl_bonus_controller.h"
#include "poker/games/multihand/vl_bonus_streak.h"
#include "poker/games/multihand/vl_multiplier_mapping.h"
#include "poker/games/multihand/vl_multiplier_persistence.h"
#include "poker/games/multihand/vl_multiplier_queue.h"
#include "poker/games/multihand/vl_round.h"
#include "poker/games/multihand/vl_tables.h"
#include "poker/games/multihand/vl_tablet_layout.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "poker/round/dynamic_hand_resizer.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/screen.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/draw.h"
#include "poker/round/evaluate.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/idle.h"
#include "poker/round/multiplier_see_pays_table_portrait.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/poker_tablet_layout_manager.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "scenes/register_all.h"
#include "shell/dialog_system.h"

namespace {

using Lines = VL::VLMultiplierPersistence::Lines;

// Every case is checked in both directions, so a change to the writer or the reader alone shows up
// here.
TEST(VLMultiplierPersistenceTest, QueuesWriteAndReadBackInTheStoredForm) {
  // The first case mixes a single value, empty lines and a line of two values; its last empty line
  // must come back too, which shows that trailing lines are not dropped.
  const std::pair<Lines, std::string> cases[] = {
      {{{2}, {}, {}, {12, 3}, {}}, "2/1/1/12.3/1"},
      {{{12}}, "12"},
      {{{}}, "1"},
      {{{}, {}, {}}, "1/1/1"},
  };
  for (const auto& [lines, text] : cases) {
    EXPECT_EQ(VL::VLMultiplierPersistence::Format(lines), text);
    const auto back = VL::VLMultiplierPersistence::Parse(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, lines) << text;
  }
  // Family, hand count, denomination and queue index each have their own letter, so equal numbers
  // in different places cannot give the same key.
  EXPECT_EQ(VL::VLMultiplierPersistence::GetSaveKey(Game::VL, 4, 10, 25, 3), "vl_VL_multi_f4_h10_d25_q3");
}

TEST(VLMultiplierPersistenceTest, TextThatIsNotAQueueReadsAsNone) {
  // "2..3" has an empty value and "12/" an empty last line, while "0" and "-4" are below the
  // smallest multiplier of 1. In "2/a" the good first line does not rescue the text.
  for (const std::string text : {"", "x", "2/a", "2..3", "0", "-4", "12/", "3 "})
    EXPECT_FALSE(VL::VLMultiplierPersistence::Parse(text)) << text;
  namespace BS = VLBonusStreak::HandMultipliers;
  // The streak form holds six slots: the text with six values is read, while three or seven values
  // are refused.
  EXPECT_TRUE(BS::VLMultiplierPersistence::Parse("2/4/8/10/12/1"));
  for (const std::string text : {"2/4/8", "2/4/8/10/12/1/1", "2/4/x/10/12/1", ""})
    EXPECT_FALSE(BS::VLMultiplierPersistence::Parse(text)) << text;
}

class VLQueueTest : public PanelTest {};

TEST_F(VLQueueTest, ValuesComeOutOneADealOldestFirstAndAnEmptyLineGivesOne) {
  engine::SceneObject& object = engine::CreateObject("Hand");
  auto& queue = object.AddComponent<VLMultiplierQueue>();
  // The frame lets Start create the line; a value queued before that would be ignored. Subscribing
  // afterwards also keeps Start's own reset out of the recorded list.
  Frame();
  std::vector<std::vector<std::int32_t>> seen;
  auto subscription = queue.OnMultipliersChanged.Subscribe([&seen](const std::vector<std::int32_t>& m) { seen.push_back(m); });
  queue.QueueMultipliers(0, 3);
  queue.QueueMultipliers(0, 12);
  // Lines beyond the array get nothing, and lines the queue lacks are ignored.
  queue.QueueMultipliers(std::vector<std::int32_t>{});
  queue.QueueMultipliers(5, 7);
  queue.DeQueueMultipliers();
  queue.DeQueueMultipliers();
  queue.DeQueueMultipliers();
  // Two values were queued and three dequeues follow, so the third finds an empty line and gives
  // 1.
  EXPECT_EQ(seen, (std::vector<std::vector<std::int32_t>>{{3}, {12}, {1}}));
}

// Paytables made in the test, with the rows given.
class VLMappingTest : public PanelTest {
protected:
  // Gives the rows the results 1, 2, 3 and so on. As no result repeats, a map made from the table
  // has as many entries as the table has rows.
  Paytable& Table(Paytable::Family family, Paytable::FamilyType type, int rows) {
    auto& paytable = engine::CreateObject("Paytable").AddComponent<Paytable>();
    paytable.family = family;
    paytable.familyType = type;
    for (int i = 0; i < rows; ++i) paytable.paytableItems.push_back({static_cast<EvalType>(i + 1), 1, 5});
    return paytable;
  }
};

// Pointer comparisons stand for the cache here: one family must give the very same map object, not
// just an equal one.
TEST_F(VLMappingTest, RowsTakeTheirListEntryAndTheMapIsKeptPerFamily) {
  auto& mapping = engine::CreateObject("Mapping").AddComponent<VLSingleMultiplierMapping>();
  const auto* jacks = mapping.GetMappingFor(Table(Paytable::F0SF0, Paytable::JacksBetter, 9));
  ASSERT_NE(jacks, nullptr);
  ASSERT_EQ(jacks->size(), 9u);
  // Entry i of the list belongs to row i, so a list shifted by one row would fail on this
  // neighbouring pair of 12 and 11.
  EXPECT_EQ(jacks->entries[3].second, 12);
  EXPECT_EQ(jacks->entries[4].second, 11);
  // The second paytable of the family is not looked at.
  EXPECT_EQ(mapping.GetMappingFor(Table(Paytable::F0SF0, Paytable::JacksBetter, 2)), jacks);
  // The schedule's own list wins over its type's.
  const auto* own = mapping.GetMappingFor(Table(Paytable::F7SF0, Paytable::TripleDoubleBonus, 13));
  ASSERT_NE(own, nullptr);
  // F7SF0 has a list of its own, and this value has to come from it rather than from the list for
  // TripleDoubleBonus.
  EXPECT_EQ(own->entries[8].second, 9);
  // Fewer rows than the list take its first entries.
  const auto* shortTable = mapping.GetMappingFor(Table(Paytable::F9SF1, Paytable::DeucesWild, 5));
  ASSERT_NE(shortTable, nullptr);
  // Five rows give five entries; the rest of the longer list is left out of the map.
  EXPECT_EQ(shortTable->size(), 5u);
  EXPECT_EQ(shortTable->entries[4].second, 12);
}

// Covers both ways to fail: a family type with no list at all, and a list with fewer entries than
// the paytable has rows.
TEST_F(VLMappingTest, AnUncoveredPaytableIsAnErrorValueAndNothingIsCached) {
  std::vector<std::string> errors;
  // The sink writes to a local vector by reference, so it has to be removed before the test
  // returns.
  const int sink = engine::Log::AddSink([&errors](const engine::LogEntry& e) {
    if (e.level == engine::LogLevel::Error) errors.push_back(e.message);
  });
  auto& mapping = engine::CreateObject("Mapping").AddComponent<VLSingleMultiplierMapping>();
  EXPECT_EQ(mapping.GetMappingFor(Table(Paytable::F12SF1, Paytable::SuperDoubleDoubleBonus, 9)), nullptr);
  // Twelve rows are more than this list covers, while the ten rows tried below fit it.
  EXPECT_EQ(mapping.GetMappingFor(Table(Paytable::F189SF1, Paytable::DeucesWild, 12)), nullptr);
  // The failed family is tried afresh: a fitting paytable of it maps.
  EXPECT_NE(mapping.GetMappingFor(Table(Paytable::F189SF1, Paytable::DeucesWild, 10)), nullptr);
  engine::Log::RemoveSink(sink);
  // One error for each of the two failures and none for the mapping that worked.
  EXPECT_EQ(errors.size(), 2u);
}

// Compares the streak tables of the three hand counts by sample values first, and then by the
// rules that all of them keep.
TEST(VLBonusStreakTablesTest, EachHandCountHasItsOwnStreaks) {
  const auto triple = VLBonusStreakTripleMultiplierMapping().GetWinIndexToMultipliersFamilyMap();
  const auto five = VLBonusStreakFiveMultiplierMapping().GetWinIndexToMultipliersFamilyMap();
  const auto ten = VLBonusStreakTenMultiplierMapping().GetWinIndexToMultipliersFamilyMap();
  using V = std::vector<std::int32_t>;
  // The ten-hand table gives three of a kind a streak of three rounds here, where the three-hand
  // table gives two.
  EXPECT_EQ(triple.at(Paytable::JacksBetter).at(EvalType::ThreeKind), (V{2, 4}));
  EXPECT_EQ(ten.at(Paytable::JacksBetter).at(EvalType::ThreeKind), (V{2, 3, 4}));
  EXPECT_EQ(triple.at(Paytable::DoubleDoubleBonus).at(EvalType::FourKind), (V{2, 4, 5, 10, 12}));
  EXPECT_EQ(triple.at(Paytable::DeucesWild).at(EvalType::RoyalFlush_Wilds), (V{2, 4, 4, 10, 12}));
  EXPECT_EQ(ten.at(Paytable::DeucesWildBonus).at(EvalType::RoyalFlush_NoWilds), (V{2, 4, 7, 10, 12}));
  EXPECT_EQ(ten.at(Paytable::DeucesWildBonus).at(EvalType::FourWilds), (V{2, 4, 5, 7, 12}));
  // Five aces have an entry of their own with ten hands but not with three.
  EXPECT_EQ(ten.at(Paytable::DeucesWild).count(EvalType::FiveKind_Aces), 1u);
  EXPECT_EQ(triple.at(Paytable::DeucesWild).count(EvalType::FiveKind_Aces), 0u);
  for (const auto* table : {&triple, &five, &ten}) {
    EXPECT_EQ(table->size(), 8u);
    // A type without streaks is absent from the table instead of being listed with empty values.
    EXPECT_EQ(table->count(Paytable::SuperDoubleDoubleBonus), 0u);
    EXPECT_EQ(table->at(Paytable::DeucesWild).count(EvalType::ThreeKind), 0u);
    for (const auto& [type, results] : *table)
      for (const auto& [result, values] : results) {
        // Streaks last two, three or five rounds, which leaves at least one of the six slots at 1
        // when a streak starts.
        ASSERT_TRUE(values.size() == 2 || values.size() == 3 || values.size() == 5);
        for (std::size_t i = 0; i < values.size(); ++i) {
          EXPECT_GE(values[i], 2);
          EXPECT_LE(values[i], 12);
          if (i > 0) {
            // Within a streak the multiplier may repeat but never falls, as in 2, 4, 4, 10, 12.
            EXPECT_GE(values[i], values[i - 1]);
          }
        }
      }
  }
  // Three and five hands share the same streaks, so a change to one table has to be made in the
  // other as well.
  EXPECT_EQ(triple, five);
}

TEST(VLSeePaysTableTest, FewerColumnsShowAWindowOfLevelsAroundTheBet) {
  VLSeePaysTable grid;
  // GetAdjustedCol reads just the number of columns and the bet, so null columns are enough and no
  // scene is needed.
  grid.valueCols.assign(3, nullptr);
  const std::pair<int, std::vector<int>> cases[] = {
      {1, {0, 1, 2}}, {2, {0, 1, 2}}, {3, {1, 2, 3}}, {4, {2, 3, 4}}, {5, {2, 3, 4}}};
  // Bets 1 and 2 are held at the lowest window and bets 4 and 5 at the highest; bet 3 is the one
  // that shows the middle window.
  for (const auto& [bet, levels] : cases) {
    grid.bet = bet;
    for (int col = 0; col < 3; ++col) EXPECT_EQ(grid.GetAdjustedCol(col), levels[static_cast<std::size_t>(col)]) << bet;
  }
  grid.valueCols.assign(5, nullptr);
  for (int bet = 1; bet <= 5; ++bet) {
    grid.bet = bet;
    // With a column for every level there is nothing to slide, whatever the bet is.
    for (int col = 0; col < 5; ++col) EXPECT_EQ(grid.GetAdjustedCol(col), col);
  }
}

class VLTabletTest : public PanelTest {};

// Builds the smallest hierarchy the ten-hand step accepts, with three hands but room for two, so
// that the step runs out of rows.
TEST_F(VLTabletTest, TheTenHandRowsTakeTwoHandsEachAndHandsBeyondTheRowsStayPut) {
  engine::Screen::SetSize(720, 1280);
  std::vector<std::string> errors;
  const int sink = engine::Log::AddSink([&errors](const engine::LogEntry& e) {
    if (e.level == engine::LogLevel::Error) errors.push_back(e.message);
  });
  engine::SceneObject& canvas = engine::CreateObject("Canvas");
  engine::UiRect(canvas);
  engine::SceneObject& reference = engine::AddUiChild(canvas, "MainHand");
  // The step leaves out the first and last child when it adds up widths, so four parts leave two
  // that count.
  for (int i = 0; i < 4; ++i) engine::AddUiChild(reference, "Part" + std::to_string(i));
  engine::SceneObject& mobile = engine::AddUiChild(canvas, "Mobile");
  engine::SceneObject& tablet = engine::AddUiChild(canvas, "Tablet");
  engine::SceneObject& row = engine::AddUiChild(tablet, "Row0");
  auto& resizer = mobile.AddComponent<DynamicHandResizer>();
  std::vector<engine::SceneObject*> groups;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& group = engine::AddUiChild(mobile, "Group" + std::to_string(i));
    engine::SceneObject& cards = engine::AddUiChild(group, "GRP_Cards");
    // Cards are recognised by the start of their name, so "Card0" is moved into the new content
    // object and "HandMultiplier" is not.
    engine::AddUiChild(cards, "Card0");
    engine::AddUiChild(cards, "HandMultiplier");
    // The order in this list decides the pairs: groups 0 and 1 share the row, and group 2 is left
    // over.
    resizer.groupElements.push_back(&group.AddComponent<engine::LayoutElement>());
    groups.push_back(&group);
  }
  auto& layout = canvas.AddComponent<VLPokerTenHandTabletLayoutManager>();
  layout.mainHandWidthReferenceTransform = reference.Rect();
  layout.dynamicHandResizer = &resizer;
  layout.handsMobileContentTransform = mobile.Rect();
  layout.handsTabletContentTransform = tablet.Rect();
  layout.handsTabletRowTransforms = {row.Rect()};
  Frame();
  layout.StartRoutine(layout.InheritableActions());
  // The routine waits for frames between its steps, so a few are run before the result is read.
  for (int i = 0; i < 5; ++i) Frame();
  engine::Log::RemoveSink(sink);
  // The second hand of a pair stands before the first; the third has no row left.
  ASSERT_EQ(row.ChildCount(), 2);
  EXPECT_EQ(row.Children()[0].get(), groups[1]);
  // The third hand keeps its phone parent because the loop ends before it is moved.
  EXPECT_EQ(groups[2]->Parent(), &mobile);
  // The loop stops at the first hand without a row, so the error is logged once.
  EXPECT_EQ(errors.size(), 1u);
  // Group 0 is the right-hand one of the pair, so its multiplier comes first, towards the middle
  // of the row.
  EXPECT_EQ(groups[0]->FindChild("GRP_Cards")->Children()[0]->Name(), "HandMultiplier");
  EXPECT_NE(groups[0]->FindChild("GRP_Cards/GRP_Content/Card0"), nullptr);
}

// A built screen of the family, with helpers that run the round's steps on it.
class VLScreenTest : public PanelTest {
protected:
  // Static state is reset before anything is opened, and the random seed is fixed so that runs
  // repeat. The scenes are registered here because Open loads them by name.
  void SetUp() override {
    PanelTest::SetUp();
    Reset();
    engine::Random::InitState(7);
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
  }
  // The base fixture is torn down first, and the static state it may still use is cleared after
  // that.
  void TearDown() override {
    PanelTest::TearDown();
    Reset();
  }
  static void Reset() {
    VL::VLBaseBonusController::ResetForTests();
    VLBonusStreakController::ResetForTests();
    VLMultiplierSprites::ResetForTests();
    MultiplierSeePaysTable_Portrait::ResetForTests();
    BetDenomSelectDialog::ResetForTests();
    ResetBuiltScreen();
  }
  // Returns after ten frames, when the controllers have started and the stored queues are loaded,
  // so tests can use the hands at once.
  static void Open(const std::string& scene) {
    engine::SceneManager::Instance().Load(scene);
    for (int i = 0; i < 10; ++i) Frame();
  }
  // Needs an open screen: the dealer instance and the index are used unchecked.
  static Hands::Hand& HandAt(int index) { return *Dealer::_instance()->hands[static_cast<std::size_t>(index)]; }
  template <typename S>
  static S& StateOf() {
    return *StateManager::_instance()->FindState<S>();
  }
  // Announces a state as if the round had reached it.
  template <typename S>
  static void Begin() {
    StateManager& states = *StateManager::_instance();
    S& state = StateOf<S>();
    // The current state is set before the event is raised, so a listener that asks for the state
    // during the event gets the new one.
    states.SetStateInfo(StateManager::CurrentStateInfo(&state, 0));
    StateManager::stateBegins.Raise(&state);
  }
  // The draw's evaluation of every hand: the one given gets result, the others nothing.
  static void DrawResult(int index, EvalType result) {
    // The draw has to be announced first, because results evaluated outside it earn nothing.
    // Evaluating every hand, losers included, matches what a real draw does to the queues.
    Begin<States::Draw>();
    for (int i = 0; i < Dealer::_instance()->NumHands(); ++i) HandAt(i).OnEvaluate(i == index ? result : EvalType::None);
  }
  static VLMultiplierQueue& QueueOf(int index) { return *HandAt(index).GetComponent<VLMultiplierQueue>(); }
  static std::vector<std::int32_t> Slots(int index) {
    // Returns a copy, so the slots a test compares do not change under it.
    return HandAt(index).GetComponent<VLBonusStreakMultiplierQueue>()->QueuedMultipliers;
  }
};

// Follows one value through its whole life: earned at a draw, put in force by the next deal, paid,
// and gone one round later.
TEST_F(VLScreenTest, AScreenOpenedAtTheMaximumQueuesInItsFirstRoundAndPaysItInTheNext) {
  Open("VL_Trevane");
  auto* controller = VLSingleBonusController::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(BetManager::_instance()->IsBetMax());
  EXPECT_TRUE(controller->IsActive());
  DrawResult(1, EvalType::FullHouse);
  // The full house is worth 12 and goes to hand 1 alone; hand 0 still has its one line, which is
  // empty.
  EXPECT_EQ(QueueOf(1).GetQueuedMultipliers(), Lines{{12}});
  EXPECT_EQ(QueueOf(0).GetQueuedMultipliers(), Lines{{}});
  Begin<States::Deal>();
  EXPECT_EQ(QueueOf(1).Multipliers(), std::vector<std::int32_t>{12});
  // Full house pays 9 a credit, 45 at 5.
  HandAt(1).OnEvaluate(EvalType::FullHouse, 5);
  // The multiplier applies to the whole win: 45 times 12 is 540.
  EXPECT_EQ(HandAt(1).Win(), 45 * 12);
  // A loss queues nothing: the next round is played at 1x.
  DrawResult(1, EvalType::None);
  // The queue is empty by now, so this deal puts the multiplier back to 1 instead of keeping the
  // 12.
  Begin<States::Deal>();
  EXPECT_EQ(QueueOf(1).Multipliers(), std::vector<std::int32_t>{1});
}

// A round of several hands is stored before its hands show, as its draw is decided: the stored
// queues already hold what it earns, and the evaluations that queue it as the hands show add
// nothing to them. A round stored after its hands showed (one hand) stores it once too.
TEST_F(VLScreenTest, TheQueuesStoredWithARoundHoldWhatItEarnsOnce) {
  Open("VL_Trevane");
  // The key is built from the family type, three hands and hand index 2, the same parts the screen
  // uses when it saves.
  const std::string key = VL::VLMultiplierPersistence::GetSaveKey(Game::VL, Paytable::JacksBetter, 3, CreditManager::Denom(), 2);
  Begin<States::Deal>();
  Begin<States::Draw>();
  // Setting Eval without OnEvaluate stands for a draw that is decided but not yet shown.
  HandAt(2).Eval = EvalType::FullHouse;
  States::Rollup::OnRoundStored.Raise();
  EXPECT_EQ(engine::StoredSettings::GetString(key), "12");
  DrawResult(2, EvalType::FullHouse);
  Begin<Idle>();
  // Had the later evaluation been added to what was stored, the text would now be "12.12".
  EXPECT_EQ(engine::StoredSettings::GetString(key), "12");

  // The deal takes the first 12 out of the queue, so the single 12 expected below is the one this
  // round earns.
  Begin<States::Deal>();
  DrawResult(2, EvalType::FullHouse);
  States::Rollup::OnRoundStored.Raise();
  EXPECT_EQ(engine::StoredSettings::GetString(key), "12");
  EXPECT_EQ(QueueOf(2).GetQueuedMultipliers(), Lines{{12}});
}

// The feature needs the whole maximum bet. A single hand at its own maximum of 5 is not enough,
// neither to be paid a multiplier nor to move its queue.
TEST_F(VLScreenTest, AHandLeftAloneAtItsMaximumIsNeitherMultipliedNorAdvanced) {
  Open("VL_Trevane");
  DrawResult(2, EvalType::FullHouse);
  DrawResult(2, EvalType::None);
  Begin<States::Deal>();
  DrawResult(2, EvalType::FullHouse);
  // Hand 2 now has a 12 in force and another one waiting, so a wrong payout and a wrong dequeue
  // would both be visible.
  ASSERT_EQ(QueueOf(2).Multipliers(), std::vector<std::int32_t>{12});
  // Only the first hand stays in play; hand 2 keeps its own maximum bet through a split bet.
  auto& bets = *HandsBetManager::_instance();
  // The middle hand bets nothing, so the total is below the maximum although hand 2 still bets 5.
  bets.Bets = {5, 0, 5};
  BetManager::onBetChanged.Raise();
  EXPECT_FALSE(VLSingleBonusController::Instance()->IsActive());
  for (int round = 0; round < 3; ++round) {
    Begin<States::Deal>();
    HandAt(2).OnEvaluate(EvalType::FullHouse, 5);
    // Plain pay of 9 times 5; with the multiplier in force it would be 540.
    EXPECT_EQ(HandAt(2).Win(), 45) << "round " << round;
    EXPECT_EQ(QueueOf(2).Multipliers(), std::vector<std::int32_t>{12});
    // After three deals the waiting 12 is still there, ready for when the maximum bet returns.
    EXPECT_EQ(QueueOf(2).GetQueuedMultipliers(), (Lines{{12}}));
  }
}

// A game type without multipliers must not stop the rest of the change: the other listeners still
// run and the hands still get their packs.
TEST_F(VLScreenTest, AChangeToAnUncoveredTypeStillGivesTheHandsNewPacksAndKeepsTheMap) {
  Open("VL_Trevane");
  auto* controller = VLSingleBonusController::Instance();
  const auto* map = controller->MultiplierMap();
  ASSERT_NE(map, nullptr);
  auto& extra = engine::CreateObject("Extra").AddComponent<Paytable>();
  ASSERT_TRUE(PaytableValues::FillPaytable(extra, Paytable::F12SF1));
  PaytableController& paytables = *PaytableController::Instance();
  paytables.gameConfigs.push_back({Paytable::SuperDoubleDoubleBonus, {&extra}});
  // The type is set after the fill, so that the paytable carries the one type the mapping has no
  // list for.
  extra.familyType = Paytable::SuperDoubleDoubleBonus;
  const ::Pack* before = HandAt(1).Pack.get();
  bool laterHandlerRan = false;
  // Subscribed after the screen has opened, so reaching this handler shows that the failed mapping
  // did not end the event early.
  auto later = PaytableController::onPaytableChanged.Subscribe([&laterHandlerRan](Paytable*) { laterHandlerRan = true; });
  paytables.LoadGameType(Paytable::SuperDoubleDoubleBonus);
  EXPECT_TRUE(laterHandlerRan);
  EXPECT_NE(HandAt(1).Pack.get(), before);
  // The controller keeps the last good map instead of replacing it with null.
  EXPECT_EQ(controller->MultiplierMap(), map);
  EXPECT_TRUE(BetManager::_instance()->IsBetMax());
}

// Checks two ways back to a saved queue: a change of denomination and return, and leaving the
// screen and opening it again.
TEST_F(VLScreenTest, QueuesSurviveARestartAndBelongToTheirDenomination) {
  Open("VL_Fenmore");
  DrawResult(3, EvalType::Flush);
  // Idle is where the queues have been written, so the stored text is read after it has begun.
  Begin<Idle>();
  const std::string key = VL::VLMultiplierPersistence::GetSaveKey(Game::VL, Paytable::JacksBetter, 5, CreditManager::Denom(), 3);
  EXPECT_EQ(engine::StoredSettings::GetString(key), "11");

  // Another denomination starts empty and keeps its own; the first comes back.
  const int first = CreditManager::Denom();
  // The order is part of the check: the first event comes while the old denomination is still set,
  // so the queue is saved under it, and the second comes after the change, so the new one is
  // loaded.
  BetDenomSelectDialog::OnDenomPreChange().Raise(first);
  CreditManager::SetDenom(first * 5);
  BetDenomSelectDialog::OnDenomChanged().Raise(first * 5);
  // One line with nothing in it, not an absence of lines.
  EXPECT_EQ(QueueOf(3).GetQueuedMultipliers(), Lines{{}});
  BetDenomSelectDialog::OnDenomPreChange().Raise(first * 5);
  CreditManager::SetDenom(first);
  BetDenomSelectDialog::OnDenomChanged().Raise(first);
  EXPECT_EQ(QueueOf(3).GetQueuedMultipliers(), Lines{{11}});

  // Leaving and opening again: the first round after the restart pays what was earned.
  engine::SceneManager::Instance().Load("Poker_SinglePlay");
  for (int i = 0; i < 5; ++i) Frame();
  Open("VL_Fenmore");
  EXPECT_EQ(QueueOf(3).GetQueuedMultipliers(), Lines{{11}});
  Begin<States::Deal>();
  // The 11 earned before the restart is in force after a single deal.
  EXPECT_EQ(QueueOf(3).Multipliers(), std::vector<std::int32_t>{11});
}

TEST_F(VLScreenTest, StoredTextThatIsNotAQueueStartsEmptyAndTheRoundGoesOn) {
  // Written before the screen opens, because opening is when it is read. The 12 is a good value,
  // but the "x" after it refuses the whole text.
  engine::StoredSettings::SetString(VL::VLMultiplierPersistence::GetSaveKey(Game::VL, 0, 3, CreditManager::Denom(), 1), "12.x");
  Open("VL_Trevane");
  EXPECT_EQ(QueueOf(1).GetQueuedMultipliers(), Lines{{}});
  // An active state shows that the refused text did not keep the round from starting.
  EXPECT_NE(StateManager::_instance()->ActiveState(), nullptr);
}

// Table and grid are fed from the same map, so both have to show the paytable's own results with
// the same values.
TEST_F(VLScreenTest, TheMultiplierTableAndThePortraitGridFollowThePaytablesRows) {
  Open("VL_Trevane");
  const Paytable& paytable = *PaytableController::Active();
  auto* table = engine::SceneManager::Instance().ActiveScene().Find("VLStatus")->GetComponent<VLSingleMultiplierTable>();
  ASSERT_NE(table, nullptr);
  // There is one row for each paytable row, as no result appears twice in this paytable.
  ASSERT_EQ(table->Rows().size(), paytable.paytableItems.size());
  EXPECT_EQ(table->Rows()[3].Value->text, "12x");
  EXPECT_EQ(table->Rows()[0].Eval->text, EvalLabels::GetHandLabel(paytable.paytableItems[0].eval));
  const auto* slot = MultiplierSeePaysTable_Portrait::singleHandMultipliers();
  ASSERT_NE(slot, nullptr);
  // The grid looks values up by result, while the table above is checked by row; the full house
  // has 12 in both.
  EXPECT_EQ(slot->at(EvalType::FullHouse), 12);
  EXPECT_EQ(slot->at(EvalType::Flush), 11);
}

// A streak is a run of multipliers for the coming rounds. A listed draw starts one, each round
// uses up a slot, and another listed draw during the streak lifts what is left to 12.
TEST_F(VLScreenTest, AStreakStartsFromAListedDrawAndALiftLeavesEmptySlotsEmpty) {
  Open("VLBonusStreak_Trevane");
  using V = std::vector<std::int32_t>;
  ASSERT_TRUE(VLBonusStreakController::Instance()->IsActive());
  DrawResult(1, EvalType::FullHouse);
  // A streak of five values in six slots; unused slots hold 1.
  EXPECT_EQ(Slots(1), (V{2, 4, 8, 10, 12, 1}));
  // Paid outside the draw, so nothing is queued: 9 a credit at 5, twice.
  Begin<States::Deal>();
  HandAt(1).OnEvaluate(EvalType::FullHouse, 5);
  EXPECT_EQ(HandAt(1).Win(), 90);
  DrawResult(1, EvalType::ThreeKind);
  // The 2 has been used up and the four values left are all lifted to 12. The slots that were 1
  // stay 1, so a lift does not make the streak longer.
  EXPECT_EQ(Slots(1), (V{12, 12, 12, 12, 1, 1}));
  // The round after the draw is paid again (its evaluation state) at the deal's 2x, not the 12x
  // the lift has already moved into slot 0.
  Begin<Evaluate>();
  HandAt(1).OnEvaluate(EvalType::ThreeKind, 5);
  // Three of a kind pays 3 a credit, 15 at 5, and 2x makes 30; the lifted 12x would have paid 180.
  EXPECT_EQ(HandAt(1).Win(), 30);
  // Four rounds at 12x, then none.
  for (int round = 0; round < 4; ++round) {
    Begin<States::Deal>();
    HandAt(1).OnEvaluate(EvalType::JacksBetter, 5);
    // A pair pays 1 a credit, so 5 times 12 is 60 in each of the four rounds.
    EXPECT_EQ(HandAt(1).Win(), 60);
    DrawResult(1, EvalType::None);
  }
  EXPECT_EQ(Slots(1), (V{1, 1, 1, 1, 1, 1}));
  // A three-value streak, lifted: the slots beyond it stay empty.
  DrawResult(2, EvalType::Flush);
  EXPECT_EQ(Slots(2), (V{2, 4, 8, 1, 1, 1}));
  DrawResult(2, EvalType::Straight);
  // One of the three values is spent and the two that remain are lifted.
  EXPECT_EQ(Slots(2), (V{12, 12, 1, 1, 1, 1}));
  // The last round of a streak starts a new one.
  DrawResult(2, EvalType::None);
  DrawResult(2, EvalType::ThreeKind);
  // With its last value being spent, the old streak has nothing left to lift, so the three of a
  // kind begins its own streak of 2 and 4.
  EXPECT_EQ(Slots(2), (V{2, 4, 1, 1, 1, 1}));
}

// Streaks are stored by game type, so each type has its own and finds it again, also after the
// screen is closed.
TEST_F(VLScreenTest, AStreakOutlivesAGameTypeChangeAndARestart) {
  Open("VLBonusStreak_Trevane");
  using V = std::vector<std::int32_t>;
  DrawResult(0, EvalType::FullHouse);
  PaytableController& paytables = *PaytableController::Instance();
  paytables.LoadGameType(Paytable::Bonus);
  // The second type has no streak yet, so its slots are all 1 while the first one's are kept in
  // store.
  EXPECT_EQ(Slots(0), (V{1, 1, 1, 1, 1, 1}));
  paytables.LoadGameType(Paytable::JacksBetter);
  EXPECT_EQ(Slots(0), (V{2, 4, 8, 10, 12, 1}));
  engine::SceneManager::Instance().Load("Poker_SinglePlay");
  for (int i = 0; i < 5; ++i) Frame();
  Open("VLBonusStreak_Trevane");
  EXPECT_EQ(Slots(0), (V{2, 4, 8, 10, 12, 1}));
  Begin<States::Deal>();
  HandAt(0).OnEvaluate(EvalType::JacksBetter, 5);
  // The pair's 5 at the restored streak's first value of 2x.
  EXPECT_EQ(HandAt(0).Win(), 10);
}

// The family's screens on a tablet, after the one-time re-layout.
class VLTabletScreenTest : public VLScreenTest {
protected:
  static void OpenOnTablet(const std::string& scene) {
    // The size has to be set before the screen opens, since it decides whether the tablet layout
    // runs.
    engine::Screen::SetSize(1536, 2048);
    Open(scene);
    // The re-layout waits for frames between its steps, so more of them are run here than Open
    // does.
    for (int i = 0; i < 30; ++i) Frame();
    auto* layout = Object("PokerCanvas").GetComponent<PokerTabletLayoutManager>();
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(layout->adjustmentComplete);
  }
  // The part before the first slash is looked up in the whole scene and the rest as a path below
  // it: "Hand8/GRP_Cards" finds Hand8 wherever it stands, then its child.
  static engine::SceneObject& Object(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::SceneObject* root = engine::SceneManager::Instance().ActiveScene().Find(path.substr(0, slash));
    EXPECT_NE(root, nullptr) << path;
    engine::SceneObject* found = slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  // World rectangles allow objects under different parents, and with different scales, to be
  // compared.
  static engine::Rectangle Place(const std::string& path) { return Object(path).Rect()->WorldRect(); }
  static float CentreX(const std::string& path) { return Place(path).x + Place(path).width / 2; }
  // Inside, give or take rounding.
  static bool Within(const engine::Rectangle& inner, const engine::Rectangle& outer) {
    // Half a unit of play absorbs the rounding that scaling and layout leave behind.
    constexpr float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
           inner.YMax() <= outer.YMax() + e;
  }
};

// Runs on both ten-hand screens, whose multiplier views differ in height but have to end up in the
// same arrangement.
TEST_F(VLTabletScreenTest, TheTenHandRowsPairMirroredHandsWithTheirMultipliersBetweenAndFitTheirRoom) {
  // The second number is the height of the multiplier's container before scaling, and it gives the
  // scale expected below: 196 / 80 is 2.45.
  const std::pair<const char*, float> screens[] = {{"VL_Tamberly", 80.0f}, {"VLBonusStreak_Tamberly", 90.0f}};
  for (const auto& [scene, containerHeight] : screens) {
    SCOPED_TRACE(scene);
    OpenOnTablet(scene);
    EXPECT_FALSE(Object("OtherHands").ActiveSelf());
    // Two hands a row, the highest at the top, the second of a pair placed first; the ninth
    // hand alone in the last row.
    for (int row = 0; row < 4; ++row) {
      engine::SceneObject& rowObject = Object("HandsTabletRow" + std::to_string(row));
      ASSERT_EQ(rowObject.ChildCount(), 2);
      // Row 0 holds Hand8 and Hand9, and row 3 holds Hand2 and Hand3.
      EXPECT_EQ(rowObject.Children()[0]->Name(), "Hand" + std::to_string(8 - 2 * row));
      EXPECT_EQ(rowObject.Children()[1]->Name(), "Hand" + std::to_string(9 - 2 * row));
    }
    ASSERT_EQ(Object("HandsTabletRow4").ChildCount(), 1);
    EXPECT_EQ(Object("HandsTabletRow4").Children()[0]->Name(), "Hand1");

    // The fans stand at the row's ends and the multipliers between them.
    EXPECT_EQ(Object("Hand8/GRP_Cards/GRP_Content").ChildCount(), 5);
    EXPECT_FLOAT_EQ(Object("Hand8/GRP_Cards/GRP_Content/Card0").GetComponent<engine::LayoutElement>()->preferredWidth, 144.0f);
    // Hand8 stands on the left, so its multiplier is last, and Hand9 on the right has its own
    // first; both face the middle.
    EXPECT_EQ(Object("Hand8/GRP_Cards").Children().back()->Name(), "HandMultiplier");
    EXPECT_EQ(Object("Hand9/GRP_Cards").Children().front()->Name(), "HandMultiplier");
    const engine::Rectangle leftFan = Place("Hand8/GRP_Cards/GRP_Content");
    const engine::Rectangle rightFan = Place("Hand9/GRP_Cards/GRP_Content");
    EXPECT_LE(leftFan.x + leftFan.width, CentreX("Hand8/GRP_Cards/HandMultiplier"));
    // The centres are compared, not the edges, since the scaled pictures may be wider than the
    // room their objects take.
    EXPECT_LT(CentreX("Hand8/GRP_Cards/HandMultiplier"), CentreX("Hand9/GRP_Cards/HandMultiplier"));
    EXPECT_LE(CentreX("Hand9/GRP_Cards/HandMultiplier"), rightFan.x);
    EXPECT_NEAR(Place("Hand8").x, Place("HandsTabletRow0").x, 0.5f);
    // The right-hand fan ends exactly where its row ends, which holds when the card spacing has
    // brought it to half the width.
    EXPECT_NEAR(rightFan.x + rightFan.width, Place("HandsTabletRow0").x + Place("HandsTabletRow0").width, 0.5f);
    // Each result strip stands under its own fan.
    for (const char* hand : {"Hand8", "Hand9"}) {
      const std::string name = hand;
      EXPECT_NEAR(Place(name + "/GRP_Indicators").x, Place(name + "/GRP_Cards/GRP_Content").x, 0.5f);
      EXPECT_NEAR(Place(name + "/GRP_Indicators").width, Place(name + "/GRP_Cards/GRP_Content").width, 0.5f);
      EXPECT_FLOAT_EQ(Object(name + "/GRP_Cards/HandMultiplier/GRP_Container").Rect()->LocalScale().y,
                      196.0f / containerHeight);
      EXPECT_FLOAT_EQ(Object(name).GetComponent<engine::LayoutElement>()->preferredHeight, 196.0f);
      // In a pair the two multipliers fill the middle, so the filler stays hidden.
      EXPECT_FALSE(Object(name + "/GRP_Cards/OBJ_Blank").ActiveSelf());
    }
    // The lone hand keeps its centre and balances its multiplier with the filler.
    EXPECT_TRUE(Object("Hand1/GRP_Cards/OBJ_Blank").ActiveSelf());
    const engine::Rectangle lone = Place("Hand1/GRP_Cards");
    const engine::Rectangle lastRow = Place("HandsTabletRow4");
    // The hand stays centred because filler and multiplier stand on opposite sides of its cards.
    EXPECT_NEAR(lone.x + lone.width / 2, lastRow.x + lastRow.width / 2, 0.5f);
    EXPECT_NEAR(Place("Hand1/GRP_Indicators").width, lone.width, 0.5f);

    // The rows shrink to the hands' room, clear of the pay grid and the win meter.
    EXPECT_LT(Object("HandsTabletRows").Rect()->LocalScale().x, 1.0f);
    EXPECT_TRUE(Within(Place("HandsTabletRows"), Place("HandsArea")));
    // World y grows upwards, so this says that the hands' area begins above the top of the win
    // row.
    EXPECT_GE(Place("HandsArea").y, Place("WinRow").YMax() - 0.5f);
  }
}

// The branding has to shrink without taking the hands with it, so both the layout values and the
// visible hands are checked.
TEST_F(VLTabletScreenTest, TheFiveHandWordmarkGivesItsRoomToTheHandsAndHidesNothingElse) {
  OpenOnTablet("VL_Fenmore");
  const auto& branding = *Object("VLBranding").GetComponent<engine::LayoutElement>();
  EXPECT_EQ(branding.preferredHeight, 0.0f);
  EXPECT_EQ(branding.minHeight, 0.0f);
  // With no minimum or preferred height left, the flexible share lets the branding take just the
  // room the others do not need.
  EXPECT_EQ(branding.flexibleHeight, 1.0f);
  EXPECT_FALSE(Object("VLBrandingLogo").ActiveSelf());
  const engine::Rectangle area = Place("HandsArea");
  for (int hand = 1; hand <= 4; ++hand) {
    SCOPED_TRACE(hand);
    EXPECT_TRUE(Object("Hand" + std::to_string(hand)).ActiveInHierarchy());
    // Hand 1 lies in HandRow0 and hand 4 in HandRow3, so four rows have to fit in the area.
    EXPECT_TRUE(Within(Place("HandRow" + std::to_string(hand - 1)), area));
  }
  EXPECT_GE(area.y, Place("WinRow").YMax() - 0.5f);
  // The family's own steps: the background widens past the edges and the status strip takes
  // the screen's width.
  const engine::Vector2 backgroundEdge = Object("Background").Rect()->OffsetMax();
  // A positive upper offset reaches past the anchors, so the background overlaps the edge by 16 on
  // the right and at the top.
  EXPECT_EQ(backgroundEdge.x, 16.0f);
  EXPECT_EQ(backgroundEdge.y, 16.0f);
  const auto* layout = Object("PokerCanvas").GetComponent<PokerTabletLayoutManager>();
  EXPECT_FLOAT_EQ(Object("VLStatus").Rect()->Width(), layout->availableScreenWidth);
}

// The counterpart of the tablet tests: at the phone size set by the fixture, none of the re-layout
// may have run.
TEST_F(VLTabletScreenTest, APhoneKeepsItsOwnHandRowsAndWordmark) {
  Open("VL_Tamberly");
  EXPECT_TRUE(Object("OtherHands").ActiveSelf());
  EXPECT_FALSE(Object("HandsTabletRow0").ActiveSelf());
  // On a phone the hand is still in its own row, not in a tablet row.
  EXPECT_EQ(Object("Hand9").Parent()->Name(), "HandRow0");
  // The hands are as wide as their cards and views; the strip runs under the cards and ends
  // where the views begin, whose pictures reach into the rows beside it.
  EXPECT_NEAR(Place("Hand9").width, Place("Hand9/GRP_Cards").width, 0.5f);
  EXPECT_NEAR(Place("Hand9/GRP_Indicators").x, Place("Hand9").x, 0.5f);
  EXPECT_LE(Place("Hand9/GRP_Indicators").XMax(), Place("Hand9/GRP_Cards/HandMultiplier").x + 0.5f);
  // A lower limit on the strip, because one that had collapsed to nothing would pass the check
  // before.
  EXPECT_GT(Place("Hand9/GRP_Indicators").width, Place("Hand9").width / 2);
  Open("VL_Fenmore");
  EXPECT_TRUE(Object("VLBrandingLogo").ActiveSelf());
  // The five-hand tablet step sets this room to zero; on a phone the branding keeps its height.
  EXPECT_GT(Place("VLBranding").height, 0.0f);
}

}  // namespace
