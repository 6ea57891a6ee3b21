/*
 * Checks the button grid's cell size, content width and scrolling against a real grid and scroll
 * view in a small scene. Each test builds the scene with a chosen view and number of active
 * buttons, then triggers the container by event or direct call. Work put off to the end of the
 * frame shows only after a frame has been run, so the tests look at the scroll view's state before
 * and after that step.
 */
#include "lobby/game_button_container.h"

#include <cmath>

#include "engine/layout_group.h"
#include "engine/scroll_rect.h"
#include "lobby/menu_layout_test_fixture.h"

namespace {

// The same value as the container's default ButtonAspect; the expected sizes hold only while the
// two agree.
constexpr float kAspect = 2.1034484f;

// The family view at the screen's lower left, its scroll view filling it and the grid inside that;
// a poker menu with eight family buttons, `shown` of them active.
class GameButtonContainerTest : public MenuLayoutTest {
protected:
  // The container is added last and gets its pointers after that, so its Awake may find no grid
  // and the content rect is fetched on first use.
  void Build(engine::Rectangle viewPlace, int shown) {
    engine::SceneObject& canvas = MakeCanvas();
    engine::SceneObject& view = Panel(canvas, "View", viewPlace);
    engine::SceneObject& scrollObject = engine::AddUiChild(view, "Scroll");
    engine::Stretch(scrollObject);
    scroll = &scrollObject.AddComponent<engine::ScrollRect>();
    engine::SceneObject& gridObject = engine::AddUiChild(scrollObject, "Grid");
    engine::Stretch(gridObject);
    grid = &gridObject.AddComponent<engine::GridLayoutGroup>();
    grid->spacing = {10, 10};
    grid->padding.left = grid->padding.right = 30;
    scroll->SetContent(gridObject.Rect());
    std::vector<PokerGameMenuItem*> items;
    for (int i = 0; i < 8; ++i) {
      engine::SceneObject& button = engine::AddUiChild(gridObject, "Family" + std::to_string(i));
      items.push_back(&button.AddComponent<PokerGameMenuItem>());
    }
    StartPokerMenu({}, items);
    // Set after the menu has started, so that the number of active buttons is the one the test
    // asked for.
    for (int i = 0; i < 8; ++i) items[static_cast<std::size_t>(i)]->Object().SetActive(i < shown);
    container = &view.AddComponent<GameButtonContainer>();
    container->MenuScrollRect = scroll;
    container->ButtonGrid = grid;
    container->ViewRect = view.Rect();
  }

  engine::ScrollRect* scroll = nullptr;
  engine::GridLayoutGroup* grid = nullptr;
  GameButtonContainer* container = nullptr;
};

struct SizingCase {
  const char* what;
  engine::Rectangle view;
  int buttons;
  engine::Vector2 cell;
};

TEST_F(GameButtonContainerTest, CellsGrowWithTheViewBetweenTheSmallestAndLargestButton) {
  // With padding 30 and spacing 10, a height of 500 gives two rows of (500 - 20) / 2 = 240. The
  // narrow view leaves 500 - 60 - 10 = 430 for its single column. The low view's one row would be
  // 140 high and is raised to 200.
  const SizingCase cases[] = {
      {"fits two columns by two rows: the rows' height", {0, 0, 1000, 500}, 3, {kAspect * 240, 240}},
      {"overflows, so it scrolls at the rows' height", {0, 0, 1000, 500}, 5, {kAspect * 240, 240}},
      {"one narrow column: the width decides", {0, 0, 500, 700}, 2, {430, 430 / kAspect}},
      {"a view lower than one row still has a row", {0, 0, 1000, 150}, 2, {kAspect * 200, 200}},
  };
  for (const SizingCase& each : cases) {
    SCOPED_TRACE(each.what);
    Build(each.view, each.buttons);
    // Raising the event instead of calling SetSizing also covers the subscription made in Awake.
    GameMenu::OnMenuLoaded().Raise();
    EXPECT_NEAR(grid->cellSize.x, each.cell.x, 1e-3);
    EXPECT_NEAR(grid->cellSize.y, each.cell.y, 1e-3);
    // The loop builds a new scene for each case, so the engine and the fixture are both cleared
    // before the next one.
    engine::Engine::Reset();
    Reset();
  }
}

TEST_F(GameButtonContainerTest, WithoutActiveButtonsTheGridKeepsItsLayout) {
  Build({0, 0, 1000, 500}, 0);
  // An arbitrary size that the sizing would not produce, so an unwanted write would show.
  grid->cellSize = {123, 45};
  const engine::LogCapture log;
  container->SetSizing();
  EXPECT_EQ(grid->cellSize, (engine::Vector2{123, 45}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "no active family buttons"));
}

TEST_F(GameButtonContainerTest, SevenOverflowingButtonsInTwoRowsGetFourColumnsAndScroll) {
  Build({0, 0, 1000, 500}, 7);
  container->resizeContentRect = true;
  container->SetSizing();
  // One cell and its spacing, about 514.8. Only one such column fits in 1000, so two rows show two
  // of the seven buttons and the content needs four columns.
  const float column = 10 + kAspect * 240;
  const engine::RectTransform& gridRect = *grid->Object().Rect();
  EXPECT_NEAR(gridRect.Width(), 4 * column, 1e-2);
  EXPECT_EQ(gridRect.AnchorMin(), (engine::Vector2{0.5f, 0}));
  EXPECT_EQ(grid->childAlignment, engine::TextAnchor::MiddleLeft);
  // One visible column centred in the view, less the grid's padding.
  EXPECT_NEAR(scroll->Object().Rect()->OffsetMin().x, 500 - ((column - 10) * 0.5f + 30), 1e-2);
  // Lets the routine that resets the scroll position run; it must not switch the scroll view off.
  Frames(1);
  EXPECT_TRUE(scroll->Enabled());

  // A tab with two families fits: the grid fills the view again and stops scrolling.
  for (int i = 2; i < 7; ++i) PokerGameMenu::Instance()->games[static_cast<std::size_t>(i)]->Object().SetActive(false);
  // This event does not size the cells again, so they stay 240 high. One column by two rows holds
  // exactly the two buttons left, which counts as fitting.
  PokerGameMenu::OnGameGroupChanged().Raise(GameMenuGroup{});
  EXPECT_EQ(gridRect.AnchorMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(gridRect.AnchorMax(), (engine::Vector2{1, 1}));
  EXPECT_EQ(grid->childAlignment, engine::TextAnchor::MiddleCenter);
  EXPECT_TRUE(scroll->Enabled()) << "switched off at the end of the frame";
  Frames(1);
  EXPECT_FALSE(scroll->Enabled());
}

}  // namespace
