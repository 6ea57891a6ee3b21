/*
 * Drives a grid of two columns and 50-high rows in a 100-high viewport, so four cells fill the
 * view. The fixture counts cells made and fills per item, which lets the tests tell a reused cell
 * from a new one and a refill from a kept cell.
 */
#include "engine/recycling_grid.h"

#include <map>

#include "engine/prefab.h"
#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

class RecyclingGridTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    Prefab::Register("Cell", [](SceneObject& parent) -> SceneObject& { return AddUiChild(parent, "Cell"); });
    grid = &MakeCanvas().AddComponent<RecyclingGrid>();
    grid->cellPrefab = Prefab::Make("Cell");
    grid->cellSize = {100, 50};
    grid->columns = 2;
    grid->viewportHeight = 100;  // two rows
    grid->onCellCreated = [this](RecyclingGrid::Cell&) { ++made; };
    grid->onFillCell = [this](RecyclingGrid::Cell& cell) { ++fills[cell.itemIndex]; };
  }
  void TearDown() override {
    Prefab::ResetForTests();
    UiTest::TearDown();
  }

  std::vector<int> Shown() {
    std::vector<int> shown;
    for (auto* cell : grid->VisibleCells()) shown.push_back(cell->itemIndex);
    return shown;
  }

  RecyclingGrid* grid = nullptr;
  int made = 0;
  std::map<int, int> fills;
};

TEST_F(RecyclingGridTest, MakesOnlyTheVisibleCellsAndReusesThemOnScroll) {
  grid->ResetItems(20);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(made, 4);

  grid->SetScrollOffset(100);  // rows 2 and 3
  EXPECT_EQ(Shown(), (std::vector<int>{4, 5, 6, 7}));
  // All four cells leave the range before any is taken, so no fifth is made.
  EXPECT_EQ(made, 4);
  EXPECT_EQ(fills[4], 1);

  // Ten rows make 500, less the viewport 400: the first row shown is 8, item 16.
  grid->SetScrollOffset(10000);  // clamped to the last rows
  EXPECT_EQ(Shown(), (std::vector<int>{16, 17, 18, 19}));
}

TEST_F(RecyclingGridTest, ACountChangeRefillsEveryShownCell) {
  grid->ResetItems(3);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
  grid->ResetItems(5);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
  // Item 0 stays in range, yet each reset fills it again.
  EXPECT_EQ(fills[0], 2);
  grid->ResetItems(0);
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace engine
