/*
 * Checks which button spot each screen shape shows, then the path from opening the pop-over to
 * hiding it with a tap. Each area is built on a canvas of its own with both spots hidden.
 */
#include "shell/info_target_area.h"

#include "engine/ui_test_fixture.h"
#include "shell/info_pop_over.h"

namespace {

using engine::Screen;

class InfoTargetAreaTest : public engine::UiTest {
protected:
  struct Area {
    InfoTargetArea* area;
    engine::SceneObject* tablet;
    engine::SceneObject* phone;
  };
  Area Build(bool withTablet = true) {
    engine::SceneObject& root = MakeCanvas();
    engine::SceneObject& tablet = engine::AddUiChild(root, "Tablet");
    engine::SceneObject& phone = engine::AddUiChild(root, "Phone");
    // Both spots start hidden, so any that shows was turned on by Start.
    tablet.SetActive(false);
    phone.SetActive(false);
    auto& area = root.AddComponent<InfoTargetArea>();
    // The tablet object exists even when it is not linked, so a test can check that it stays
    // hidden.
    area.infoTargetTablet = withTablet ? &tablet : nullptr;
    area.infoTargetPhone = &phone;
    return {&area, &tablet, &phone};
  }
};

TEST_F(InfoTargetAreaTest, TheScreenShapePicksTheSpot) {
  // A width over height of 1.78 counts as wide; 1.33 and the upright 0.56 do not.
  const struct {
    int width, height;
    bool withTablet, tabletShown, phoneShown;
  } cases[] = {
      {1920, 1080, true, false, true},
      {2048, 1536, true, true, false},
      {1080, 1920, true, true, false},
      {2048, 1536, false, false, true},  // no tablet spot: the phone one
  };
  for (const auto& c : cases) {
    // The size must be set before the frame below runs, because Start reads the screen shape only
    // once.
    Screen::SetSize(c.width, c.height);
    const Area area = Build(c.withTablet);
    Frames(1);
    EXPECT_EQ(area.tablet->ActiveSelf(), c.tabletShown) << c.width << "x" << c.height;
    EXPECT_EQ(area.phone->ActiveSelf(), c.phoneShown) << c.width << "x" << c.height;
  }
}

TEST_F(InfoTargetAreaTest, ThePopupOpensFromTheButtonAndATapHidesIt) {
  const Area area = Build();
  // The pop-over has a canvas of its own; the area reaches it only through its info pointer.
  engine::SceneObject& popup = engine::AddUiChild(MakeCanvas("Popups"), "Info");
  popup.SetActive(false);
  auto& popOver = popup.AddComponent<InfoPopOver>();
  area.area->info = &popup;

  area.area->ShowInfoPopup();
  EXPECT_TRUE(popup.ActiveSelf());
  // Called directly in place of a pointer tap, and it takes effect without a frame in between.
  popOver.OnPopOverClick();
  EXPECT_FALSE(popup.ActiveSelf());

  // The popup is hidden by now, so the last check would catch it being shown again.
  area.area->info = nullptr;
  area.area->ShowInfoPopup();  // nothing to open
  EXPECT_FALSE(popup.ActiveSelf());
}

}  // namespace
