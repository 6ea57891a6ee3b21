/*
 * Checks how the keno menu's button group sizes and places its buttons, by building a small canvas
 * and reading back each button's size delta and anchored position. Build makes the scene, a test
 * then assigns layoutConfigs, and in the direct tests SetMaxChildCount runs before the first
 * SetLayout, since it works out the width limit that the layout uses. The last test instead lets
 * the redraw component and the frame loop drive the layout, as in the running menu. Expected
 * values are worked out from the same paddings, spacing and aspect ratio that Rows and the group
 * declare.
 */
#include "lobby/game_menu_button_layout_group.h"

#include "engine/screen.h"
#include "lobby/game_menu_layout_group_redraw_on_game_change.h"
#include "lobby/keno_game_menu.h"
#include "lobby/menu_layout_test_fixture.h"

namespace {

using Group = GameMenuButtonLayoutGroup;
using Config = Group::GameMenuLayoutConfig;

// Leaves rowMode at DefineItemsPerRow, so a test that wants a number of rows must switch it. The
// two paddings of 20 are the 40 in the expected widths below.
Config Rows(std::vector<int> itemsPerRow, Group::DeviceType device = Group::DeviceType::Mobile) {
  Config config;
  config.device = device;
  config.itemsPerRow = std::move(itemsPerRow);
  config.spacing = {10, 10};
  config.minItemSize = {100, 50};
  config.leftXPadding = config.rightXPadding = 20;
  return config;
}

// A 1000 x 500 viewport holding the group and its buttons.
class GameMenuButtonLayoutGroupTest : public MenuLayoutTest {
protected:
  // Stretches the group over the view, so its own rectangle starts out as large as the viewport.
  // Each call makes a new scene and points group at it.
  void Build(int buttons) {
    engine::SceneObject& canvas = MakeCanvas();
    engine::SceneObject& view = Panel(canvas, "View", {0, 0, 1000, 500});
    engine::SceneObject& object = engine::AddUiChild(view, "Buttons");
    engine::Stretch(object);
    for (int i = 0; i < buttons; ++i) engine::AddUiChild(object, "Button" + std::to_string(i));
    group = &object.AddComponent<Group>();
    group->viewport = view.Rect();
  }
  // Counts children by their place under the group, inactive ones included, so an index stays
  // valid after a button is switched off.
  const engine::RectTransform& Button(int i) const { return *group->Object().Child(i).Rect(); }

  // Owned by the scene: it dangles once the engine is reset, until the next Build.
  Group* group = nullptr;
};

TEST_F(GameMenuButtonLayoutGroupTest, AShortRowIsCentredUnderTheWidestRow) {
  Build(5);
  group->layoutConfigs = {Rows({3, 2})};
  group->SetMaxChildCount(5);
  group->SetLayout();
  // The spacing taken off is 10 per button less one unit: 1000 − 40 − 29 = 931, so w is about
  // 310.33 and h, by the aspect ratio, about 172.87.
  const float w = (1000 - 40 - (10 * 3 - 1)) / 3.0f, h = w / Group::ItemAspectRatio;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Button(i).SizeDelta(), (engine::Vector2{w, h}));
  EXPECT_NEAR(Button(1).AnchoredPosition().x, 500, 1e-3) << "the first row fills the width";
  // The second row's two straddle the first row's middle, half a unit left (spacing × 1 − 1).
  EXPECT_NEAR((Button(3).AnchoredPosition().x + Button(4).AnchoredPosition().x) * 0.5f, 499.5f, 1e-3);
  // Rows are centred vertically: two rows and one gap take about 355.74 of the 500, which leaves
  // 72.13 above. Positions count downwards from the top edge as negative y, so the row centres lie
  // near −158.6 and −341.4.
  const float top = (500 - (10 + 2 * h)) * 0.5f;
  EXPECT_NEAR(Button(0).AnchoredPosition().y, -top - h * 0.5f, 1e-3);
  EXPECT_NEAR(Button(3).AnchoredPosition().y, -top - h * 1.5f - 10, 1e-3);
}

// The tablet's configuration stands first in the list, so the phone case passes only if the device
// kind is matched, not if the first entry is simply taken.
TEST_F(GameMenuButtonLayoutGroupTest, TheDevicesConfigurationIsUsedElseTheFirst) {
  struct Case {
    const char* what;
    int screenWidth, screenHeight;
    std::vector<Config> configs;
    int expectedRow0;  // buttons on the first row
    bool logsDefault;
  };
  const std::vector<Case> cases = {
      {"a phone with both", 500, 1000, {Rows({4}, Group::DeviceType::Tablet), Rows({2, 2})}, 2, false},
      {"a tablet with both", 768, 1024, {Rows({4}, Group::DeviceType::Tablet), Rows({2, 2})}, 4, false},
      {"a phone with only a tablet's", 500, 1000, {Rows({4}, Group::DeviceType::Tablet)}, 4, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Set before the layout, because the device kind is judged from the screen.
    engine::Screen::SetSize(each.screenWidth, each.screenHeight);
    Build(4);
    group->layoutConfigs = each.configs;
    const engine::LogCapture log;
    group->SetMaxChildCount(4);
    group->SetLayout();
    const float firstY = Button(0).AnchoredPosition().y;
    // The last button expected on the first row shares the first button's height; the next one, if
    // there is one, must lie lower. With 4 expected of 4 buttons there is no next one to look up.
    EXPECT_FLOAT_EQ(Button(each.expectedRow0 - 1).AnchoredPosition().y, firstY);
    if (each.expectedRow0 < 4) {
      EXPECT_LT(Button(each.expectedRow0).AnchoredPosition().y, firstY);
    }
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "Can't find config for device type. Defaulting to first."),
              each.logsDefault);
    // The loop builds a fresh scene for each case, so the old canvas and the static state have to
    // go first.
    engine::Engine::Reset();
    Reset();
  }
}

// Runs one group through its degenerate inputs in turn; each step starts from the state the
// previous one left.
TEST_F(GameMenuButtonLayoutGroupTest, NoRowsNoButtonsOrNoViewportNeverDivideByZeroAndABrokenChildIsLogged) {
  Build(3);
  Config noRows = Rows({});
  noRows.rowMode = Group::RowMode::DefineNumRows;
  noRows.numRows = 0;
  group->layoutConfigs = {noRows};
  group->SetMaxChildCount(3);
  group->SetLayout();
  // One row of three.
  EXPECT_FLOAT_EQ(Button(2).AnchoredPosition().y, Button(0).AnchoredPosition().y);
  EXPECT_TRUE(std::isfinite(Button(2).AnchoredPosition().x));
  EXPECT_GT(Button(2).SizeDelta().x, 0);

  // Here the mode is items per row with an empty list, the other way to end up without a row
  // count.
  group->layoutConfigs = {Rows({})};
  group->SetLayout();
  EXPECT_TRUE(std::isfinite(Button(0).AnchoredPosition().x));

  // A child that is not a UI object is skipped with its index.
  group->Object().AddChild("Plain");
  group->layoutConfigs = {noRows};
  const engine::LogCapture broken;
  group->SetLayout();
  EXPECT_TRUE(broken.Contains(engine::LogLevel::Error, "Broken index 3"));
  // Switched off so that the steps below deal with the three real buttons only.
  group->Object().Child(3).SetActive(false);

  // With no active button the layout must leave positions as they are, so the last good one is
  // kept for comparison.
  const engine::Vector2 kept = Button(0).AnchoredPosition();
  for (int i = 0; i < 3; ++i) group->Object().Child(i).SetActive(false);
  const engine::LogCapture log;
  // A count of zero would be a divisor in the width calculation; the result must still be finite.
  group->SetMaxChildCount(0);
  EXPECT_TRUE(std::isfinite(group->globalMaxChildWidth));
  group->SetLayout();
  EXPECT_EQ(Button(0).AnchoredPosition(), kept);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "no active buttons"));

  group->viewport = nullptr;
  group->SetLayout();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Assign viewport in GameMenuButtonLayoutGroup"));
}

// An even share of the view would be (1000 − 40 − 59) / 6, about 150, which is below the minimum
// of 300, so the minimum wins and the row becomes wider than the view.
TEST_F(GameMenuButtonLayoutGroupTest, AScrolledGroupTakesItsContentsWidthAndRedrawsAfterAReorder) {
  Build(6);
  Config wide = Rows({});
  wide.rowMode = Group::RowMode::DefineNumRows;
  wide.numRows = 1;
  wide.minItemSize = {300, 100};
  wide.setTransformSizeOnRelayout = true;
  group->layoutConfigs = {wide};
  group->Object().AddComponent<GameMenuLayoutGroupRedrawOnGameChange>();
  Frames(1);
  // Six of the smallest width overflow the 1000 wide view.
  EXPECT_FLOAT_EQ(group->Object().Rect()->Width(), 40 + 6 * 300 + 10 * 6);
  EXPECT_EQ(Button(5).SizeDelta().x, 300);

  group->Object().Child(5).SetActive(false);
  // The redraw component ignores the group passed with the event, so null is enough.
  KenoGameMenu::OnGamesReOrdered().Raise(nullptr);
  Frames(1);
  // One button fewer takes off its width and its spacing: 1900 − 310 = 1590.
  EXPECT_FLOAT_EQ(group->Object().Rect()->Width(), 40 + 5 * 300 + 10 * 5);
}

}  // namespace
