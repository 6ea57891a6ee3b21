/*
 * Checks which scaler settings a screen shape leads to and when they are written again. Most tests
 * set a screen size, build a canvas with the component and compare the scaler with fixed values.
 * Others change the size or the safe area afterwards and run a frame, so that Update has to
 * notice. The rest cover the static screen queries, a screen without a size, an object without a
 * rectangle and the simulated phones.
 */
#include "shell/screen_safe_area.h"

#include <string>
#include <vector>

#include "engine/canvas_scaler.h"
#include "engine/ui_test_fixture.h"

namespace {

using engine::Screen;

class ScreenSafeAreaTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // The simulated device is static and would otherwise carry over from one test to the next.
    ScreenSafeArea::ResetForTests();
  }
  void TearDown() override {
    ScreenSafeArea::ResetForTests();
    UiTest::TearDown();
  }

  // Built inactive and switched on once its fields are set, as a loading scene does.
  ScreenSafeArea& Component(float tabletSetting = 0.25f) {
    engine::SceneObject& canvas = MakeCanvas();
    // Awake tunes the scaler at once and remembers the safe area. Were it to run before scaler is
    // set, the area would count as handled and later frames would skip the tuning.
    canvas.SetActive(false);
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    // A width of 1600 differs from the portrait reference of 1920, which shows whether the width
    // was overwritten.
    scaler.referenceResolution = {1600, 900};
    auto& component = canvas.AddComponent<ScreenSafeArea>();
    component.scaler = &scaler;
    component.tabletSetting = tabletSetting;
    canvas.SetActive(true);
    return component;
  }
};

TEST_F(ScreenSafeAreaTest, WidescreenIsLandscapeAboveOnePointFiftyOne) {
  // 1510 x 1000 sits exactly on the limit and 1520 x 1000 just above it. The last row would divide
  // by zero if the height were not tested first.
  const struct {
    int width, height;
    bool wide;
  } cases[] = {{1920, 1080, true}, {2400, 1080, true}, {1600, 1000, true}, {1510, 1000, false},
               {1520, 1000, true}, {2048, 1536, false}, {1080, 1920, false}, {1000, 1000, false},
               {1000, 0, false}};
  for (const auto& c : cases) {
    Screen::SetSize(c.width, c.height);
    EXPECT_EQ(ScreenSafeArea::IsWidescreen(), c.wide) << c.width << "x" << c.height;
  }
}

TEST_F(ScreenSafeAreaTest, TheScreenShapePicksTheScalerMatchAndReference) {
  const float tablet = 0.25f;
  const struct {
    int width, height;
    float match;
    // Landscape and square rows keep the width of 1600 and change only the height; portrait rows
    // replace both. The two portrait rows lie on either side of a whole quotient of 2: 2160 / 1080
    // reaches it, 2100 / 1080 is cut to 1.
    engine::Vector2 reference;
  } cases[] = {
      {2400, 1080, 1.0f, {1600, 1080}},    {1920, 1080, 1.0f, {1600, 1080}},
      {1600, 1000, tablet, {1600, 1080}},  {2048, 1536, tablet, {1600, 1080}},
      {1000, 1000, tablet, {1600, 1080}},  {1080, 2160, tablet, {1920, 1080}},
      {1080, 2100, 1.0f, {1920, 1080}},
  };
  for (const auto& c : cases) {
    Screen::SetSize(c.width, c.height);
    // No frame is run: switching the canvas on must already have tuned the scaler.
    const engine::CanvasScaler& scaler = *Component(tablet).scaler;
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, c.match) << c.width << "x" << c.height;
    EXPECT_EQ(scaler.referenceResolution, c.reference) << c.width << "x" << c.height;
  }
}

TEST_F(ScreenSafeAreaTest, TheScalerIsRetunedOnlyWhenTheSafeAreaChanges) {
  Screen::SetSize(2400, 1080);
  ScreenSafeArea& component = Component();
  EXPECT_FLOAT_EQ(component.scaler->matchWidthOrHeight, 1.0f);
  // No safe area was set by hand; the full screen is expected after SetSize.
  EXPECT_EQ(component.LastHandledSafeArea(), (engine::Rectangle{0, 0, 2400, 1080}));

  // A value of the scene's own survives frames in which nothing changed.
  component.scaler->matchWidthOrHeight = 0.5f;
  Frames(3);
  EXPECT_FLOAT_EQ(component.scaler->matchWidthOrHeight, 0.5f);

  // Rotation to a tall tablet shape: retuned within one frame.
  Screen::SetSize(1536, 2048);
  Frames(1);
  // 2048 / 1536 is cut to 1, so this portrait shape gets 1.0 and not the tablet setting.
  EXPECT_FLOAT_EQ(component.scaler->matchWidthOrHeight, 1.0f);
  EXPECT_EQ(component.scaler->referenceResolution, (engine::Vector2{1920, 1080}));

  // The screen keeps its size here, so only the new safe area can cause 0.5 to be replaced.
  component.scaler->matchWidthOrHeight = 0.5f;
  Screen::SetSafeArea({0, 60, 1536, 1900});
  Frames(1);
  EXPECT_FLOAT_EQ(component.scaler->matchWidthOrHeight, 1.0f);
}

TEST_F(ScreenSafeAreaTest, AScreenWithoutASizeLeavesTheScalerAlone) {
  for (const auto& [width, height] : {std::pair{0, 500}, std::pair{500, 0}, std::pair{0, 0}}) {
    Screen::SetSize(width, height);
    // 0 is neither the tablet setting of 0.25 nor the 1.0 of the other shapes, so it shows that
    // nothing was written.
    EXPECT_FLOAT_EQ(Component().scaler->matchWidthOrHeight, 0.0f) << width << "x" << height;
  }
}

TEST_F(ScreenSafeAreaTest, AnObjectWithoutARectangleIsReportedAndDestroyed) {
  std::vector<std::string> errors;
  // The sink refers to the local list and is removed before that list goes out of scope.
  const int sink = engine::Log::AddSink([&](const engine::LogEntry& entry) {
    if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
  });
  engine::SceneObject& object = ActiveScene().CreateObject("Plain");
  object.AddComponent<ScreenSafeArea>();
  Frames(1);
  engine::Log::RemoveSink(sink);
  EXPECT_EQ(errors, std::vector<std::string>{"Cannot apply safe area - no RectTransform found on Plain"});
  EXPECT_EQ(ActiveScene().Find("Plain"), nullptr);
}

TEST_F(ScreenSafeAreaTest, UsingTheSafeAreaMeansItIsNarrowerThanTheScreen) {
  Screen::SetSize(2400, 1080);
  EXPECT_FALSE(ScreenSafeArea::IsUsingScreenSafeArea());
  Screen::SetSafeArea({100, 0, 2300, 1080});
  EXPECT_TRUE(ScreenSafeArea::IsUsingScreenSafeArea());
}

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
TEST_F(ScreenSafeAreaTest, ASimulatedPhoneReplacesTheDeviceSafeAreaByOrientation) {
  Screen::SetSize(2000, 1000);
  ScreenSafeArea& component = Component();
  // Set after the component has handled the real area, so the switch has to be noticed by the next
  // frame's Refresh.
  ScreenSafeArea::Sim = ScreenSafeArea::SimDevice::iPhoneX;
  Frames(1);
  // A screen of 2000 x 1000 selects the landscape fractions; x and width scale with 2000, y and
  // height with 1000.
  const engine::Rectangle landscape = component.LastHandledSafeArea();
  EXPECT_FLOAT_EQ(landscape.x, 0.054187194f * 2000);
  EXPECT_FLOAT_EQ(landscape.y, 0.056f * 1000);
  EXPECT_FLOAT_EQ(landscape.width, 0.89162564f * 2000);
  EXPECT_FLOAT_EQ(landscape.height, 0.944f * 1000);

  ScreenSafeArea::Sim = ScreenSafeArea::SimDevice::iPhoneXsMax;
  // Turning the screen selects the portrait fractions of the second phone, and the vertical values
  // now scale with 2000.
  Screen::SetSize(1000, 2000);
  Frames(1);
  const engine::Rectangle portrait = component.LastHandledSafeArea();
  EXPECT_FLOAT_EQ(portrait.y, 0.03794643f * 2000);
  EXPECT_FLOAT_EQ(portrait.height, 0.9129464f * 2000);
  EXPECT_FLOAT_EQ(component.scaler->matchWidthOrHeight, 0.25f);  // quotient 2
}
#endif

}  // namespace
