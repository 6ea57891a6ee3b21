/*
 * Checks the menu layouts by setting a screen size, building a small scene and stepping frames by
 * hand. The first two tests cover the grid's column count and its expanded cell width; the
 * TabletLayoutTest cases share one scene builder and compare a tablet with a phone. The number of
 * frames stepped is part of what is tested, since the layout changes arrive over several frames.
 */
#include "lobby/ipad_game_menu_button_adjust.h"

#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/screen.h"
#include "lobby/adjust_grid_layout_cell_size.h"
#include "lobby/menu_layout_test_fixture.h"
#include "lobby/poker_game_menu_tablet_layout_manager.h"

namespace {

TEST_F(MenuLayoutTest, ScreensNarrowerThanOneAndAHalfTimesTheirHeightGetThreeColumns) {
  struct Case {
    int width, height, columns;
  };
  // The ratios are 1.33, 1.78, 0.56 and 1.5. The last one sits on the limit and expects two
  // columns, which pins the comparison as strictly less than.
  for (const Case& each : {Case{1024, 768, 3}, Case{1920, 1080, 2}, Case{720, 1280, 3}, Case{1500, 1000, 2}}) {
    SCOPED_TRACE(std::to_string(each.width) + "x" + std::to_string(each.height));
    engine::Screen::SetSize(each.width, each.height);
    engine::SceneObject& object = engine::AddUiChild(MakeCanvas(), "Grid");
    engine::Stretch(object);
    auto& grid = object.AddComponent<engine::GridLayoutGroup>();
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Zero is a count the component does not write, so the check before the first frame can tell
    // that nothing has run yet.
    grid.constraintCount = 0;
    auto& cells = object.AddComponent<AdjustGridLayoutCellSize>();
    object.AddComponent<iPadGameMenuButtonAdjust>();
    EXPECT_EQ(grid.constraintCount, 0) << "waits a frame";
    Frames(1);
    EXPECT_EQ(grid.constraintCount, each.columns);
    Frames(1);
    EXPECT_EQ(cells.expand, each.columns == 3);
    engine::Engine::Reset();
  }
}

TEST_F(MenuLayoutTest, ExpandedCellsFillTheGridsWidthAcrossItsColumns) {
  engine::SceneObject& object = engine::AddUiChild(MakeCanvas(), "Grid");
  engine::Stretch(object);
  auto& grid = object.AddComponent<engine::GridLayoutGroup>();
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  grid.spacing = {10, 10};
  grid.padding.left = grid.padding.right = 15;
  grid.cellSize = {50, 40};
  auto& cells = object.AddComponent<AdjustGridLayoutCellSize>();
  // A frame with expand off comes first, to show that the cell size is left alone until the flag
  // is set.
  Frames(1);
  EXPECT_EQ(grid.cellSize, (engine::Vector2{50, 40}));
  cells.expand = true;
  Frames(1);
  // The grid is 1000 wide; 30 of padding and two gaps of 10 leave 950, so a cell is about 316.67
  // wide. The height keeps its 40.
  EXPECT_EQ(grid.cellSize, (engine::Vector2{(1000 - 30 - 20) / 3.0f, 40}));
}

// Upper row 800 wide, lower row 400 wide with the coin-sale and tournament buttons elsewhere.
class TabletLayoutTest : public MenuLayoutTest {
protected:
  // The tournament and coin-sale objects start under the canvas and the lower row holds a single
  // child, so a test can see whether they were moved into that row.
  PokerGameMenuTabletLayoutManager& Build() {
    engine::SceneObject& canvas = MakeCanvas();
    engine::SceneObject& upper = Panel(canvas, "Upper", {0, 400, 800, 100});
    engine::SceneObject& lower = Panel(canvas, "Lower", {0, 0, 400, 100});
    engine::AddUiChild(lower, "Existing");
    auto& manager = canvas.AddChild("Manager").AddComponent<PokerGameMenuTabletLayoutManager>();
    manager.upperButtonsLayoutElement = &upper.AddComponent<engine::LayoutElement>();
    manager.upperButtonsLayoutElement->minHeight = 100;
    manager.lowerButtonsLayoutElement = &lower.AddComponent<engine::LayoutElement>();
    manager.lowerButtonsLayoutElement->minHeight = 50;
    manager.upperButtonsContainerTransform = upper.Rect();
    manager.lowerButtonsContainerTransform = lower.Rect();
    manager.tournamentContainerObject = &engine::AddUiChild(canvas, "Tournament");
    manager.coinSaleContainerObject = &engine::AddUiChild(canvas, "CoinSale");
    return manager;
  }
};

TEST_F(TabletLayoutTest, OnATabletTheRowsScaleToTheUpperRowsWidth) {
  engine::Screen::SetSize(1536, 2048);
  PokerGameMenuTabletLayoutManager& manager = Build();
  Frames(3);
  EXPECT_FLOAT_EQ(manager.referenceWidth, 800);
  const engine::SceneObject& lower = manager.lowerButtonsContainerTransform->Object();
  // The coin sale goes in front of the existing child and the tournament behind it, at index 2.
  EXPECT_EQ(&lower.Child(0), manager.coinSaleContainerObject);
  EXPECT_EQ(lower.Child(2).Name(), "Tournament");
  // The lower row is 400 wide and the reference 800, hence a scale of 2; the minimum heights
  // double with it, from 50 to 100 and from 100 to 200.
  EXPECT_EQ(manager.lowerButtonsContainerTransform->LocalScale(), (engine::Vector3{2, 2, 2}));
  EXPECT_EQ(manager.upperButtonsContainerTransform->LocalScale(), (engine::Vector3{2, 2, 2}));
  EXPECT_FLOAT_EQ(manager.lowerButtonsLayoutElement->minHeight, 100);
  EXPECT_FLOAT_EQ(manager.upperButtonsLayoutElement->minHeight, 200);
}

TEST_F(TabletLayoutTest, OnAPhoneNothingMoves) {
  // This size counts as a phone here, though the grid test above expects three columns for it: the
  // two components do not share one tablet test.
  engine::Screen::SetSize(720, 1280);
  PokerGameMenuTabletLayoutManager& manager = Build();
  Frames(3);
  EXPECT_FLOAT_EQ(manager.referenceWidth, 968);
  EXPECT_EQ(manager.lowerButtonsContainerTransform->Object().ChildCount(), 1);
  EXPECT_EQ(manager.upperButtonsContainerTransform->LocalScale(), engine::Vector3::One());
}

}  // namespace
