/*
 * Tests ScrollController on a real scroll view, tab list and poker menu, with simulated pointer
 * input. SetUp builds the view hidden, wires the controller and the menu, then shows it and runs
 * two frames so that the first reset is over. The tests therefore start with tab 2 selected and 65
 * above the centre, and with the first-snap offset used up. They measure with AboveCentre, where
 * positive is higher and neighbouring tabs differ by 60.
 */
#include "lobby/scroll_controller.h"

#include "engine/event_system.h"
#include "engine/scene_manager.h"
#include "engine/scroll_rect.h"
#include "lobby/menu_layout_test_fixture.h"
#include "poker/core/game_management.h"

namespace {

constexpr float kTabHeight = 60;
const std::vector<Game> kGames = {Game::SinglePlay, Game::GLM, Game::VL, Game::Corlith, Game::Fenmore,
                                  Game::Trevane, Game::Tamberly};

// A 200 x 300 tab list of seven 60-high tabs at the screen's lower left, with its centre band.
class ScrollControllerTest : public MenuLayoutTest {
protected:
  void SetUp() override {
    MenuLayoutTest::SetUp();
    engine::SceneObject& canvas = MakeCanvas();
    // The view spans 0 to 300, so its centre line is at 150, the number AboveCentre subtracts.
    view = &Panel(canvas, "View", {0, 0, 200, 300});
    // Start needs the scroll view, the content and the menu's default tab, so the view is shown
    // only once all of them are set.
    view->SetActive(false);
    WithImage(*view);
    scroll = &view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = true;
    // The scroll view itself sets no limit, so only the controller brings the list back inside its
    // ends.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    // Seven tabs make 420, so the list runs from -120 to 300 and its top edge meets the view's.
    engine::SceneObject& list = Panel(*view, "Content", {0, 300 - kTabHeight * 7, 200, kTabHeight * 7});
    scroll->SetContent(list.Rect());
    std::vector<std::pair<Game, engine::SceneObject*>> tabs;
    for (std::size_t i = 0; i < kGames.size(); ++i) {
      // Tab 0 is at the top: its lower edge is at 360 in the list, that of tab 1 at 300, and that
      // of tab 6 at 0.
      const float top = kTabHeight * 7 - kTabHeight * static_cast<float>(i + 1);
      engine::SceneObject& tab = Panel(list, std::string(GameName(kGames[i])), {0, top, 200, kTabHeight});
      WithImage(tab);
      WithImage(Panel(tab, "Border", {0, 0, 200, 2}));
      tabs.emplace_back(kGames[i], &tab);
    }
    // One tab high and centred on 150, the same line as the view's centre.
    engine::SceneObject& band = Panel(*view, "Band", {0, 120, 200, 60});
    controller = &view->AddComponent<ScrollController>();
    controller->scrollRect = scroll;
    controller->viewport = view->Rect();
    controller->content = list.Rect();
    controller->activeViewport = band.Rect();
    engine::SceneManager::Instance().RegisterBuilder(GameManagement::GetGameLoadInfo(Game::VL)->sceneName,
                                                     [](engine::Scene&) {});
    // Game::VL is third in kGames, which makes tab 2 the default.
    DefaultGameHandler::ChangeUsersDefaultGame(Game::VL);
    menu = &StartPokerMenu(tabs);
    view->SetActive(true);
    Frames(2);
  }

  // How far the tab's centre is above the list's centre line.
  float AboveCentre(int tab) const { return WorldCenter(*menu->gameGroups[static_cast<std::size_t>(tab)].tab).y - 150; }

  engine::SceneObject* view = nullptr;
  engine::ScrollRect* scroll = nullptr;
  ScrollController* controller = nullptr;
  PokerGameMenu* menu = nullptr;
};

TEST_F(ScrollControllerTest, TheDefaultTabStartsSixtyFiveHighAndLaterSnapsCentreExactly) {
  EXPECT_EQ(ScrollController::Instance(), controller);
  EXPECT_EQ(menu->activeGameTab, 2);
  // Before the reset tab 2 spans 120 to 180, already centred. Its offset of 0 becomes -65, so the
  // list moves up 65.
  EXPECT_FLOAT_EQ(AboveCentre(2), ScrollController::kFirstSnapOffset);
  EXPECT_FALSE(controller->firstSnap);

  // Tab 4 starts 65 - 120 = -55 from the centre, so the list moves up 55, now without the
  // first-snap offset.
  controller->SnapTargetToCenter(*menu->gameGroups[4].tab);
  EXPECT_NEAR(AboveCentre(4), 0, 1e-3);
  EXPECT_EQ(menu->activeGameTab, 4) << "the snapped tab is selected";
  controller->SnapTargetToCenter(*menu->gameGroups[1].tab);
  EXPECT_NEAR(AboveCentre(1), 0, 1e-3);
  EXPECT_EQ(menu->activeGameTab, 1);

  // A target that is not a rectangle changes nothing.
  engine::SceneObject& plain = ActiveScene().CreateObject("Plain");
  controller->SnapTargetToCenter(plain);
  EXPECT_EQ(menu->activeGameTab, 1);
  EXPECT_NEAR(AboveCentre(1), 0, 1e-3);
}

TEST_F(ScrollControllerTest, AHeldDragNeverSnapsAndTheSlowedFlingSnapsTheNearestTabAndSelectsIt) {
  auto& events = engine::EventSystem::Current();
  events.PointerDown({100, 150});
  Frames(1);
  for (int i = 1; i <= 5; ++i) {
    // Five moves of 16 take the tab from 65 to 145 above the centre. The first tab is then at 265
    // and the last at -95, so the boundary check leaves the drag alone.
    events.PointerMove({100, 150 + 16.0f * static_cast<float>(i)});  // 80 up
    Frames(1);
  }
  // Held still: the list slows below the snap speed but stays where the finger left it.
  Frames(16);
  // The speed is already in the snapping range here, so isDragging alone holds the snap back.
  EXPECT_GT(scroll->Velocity().y, 0);
  EXPECT_LT(scroll->Velocity().y, controller->snapThreshold);
  EXPECT_TRUE(controller->isDragging);
  EXPECT_FLOAT_EQ(AboveCentre(2), ScrollController::kFirstSnapOffset + 80);
  EXPECT_EQ(menu->activeGameTab, 2);

  // The drag left isScrolling set, so once the release clears isDragging an Update can snap.
  events.PointerUp({100, 230});
  Frames(150);
  // 145 above the centre: the tab two below, 25 above it, is the nearest.
  EXPECT_NEAR(AboveCentre(4), 0, 1e-3);
  EXPECT_EQ(menu->activeGameTab, 4);
  EXPECT_EQ(scroll->Velocity(), engine::Vector2{});
}

TEST_F(ScrollControllerTest, TheListSnapsBackInsideItsFirstAndLastTabs) {
  engine::RectTransform& list = *controller->content;
  // The first tab goes from 185 above the centre to 315 below it, which is past its limit.
  list.SetAnchoredPosition(list.AnchoredPosition() + engine::Vector2{0, -500});
  controller->OnScrollValueChanged({});
  EXPECT_NEAR(AboveCentre(0), 0, 1e-3);
  EXPECT_EQ(menu->activeGameTab, 0);

  // The last tab was 360 below the centre and is now 540 above it, so the list is pulled down to
  // it.
  list.SetAnchoredPosition(list.AnchoredPosition() + engine::Vector2{0, 900});
  controller->OnScrollValueChanged({});
  EXPECT_NEAR(AboveCentre(6), 0, 1e-3);
  EXPECT_EQ(menu->activeGameTab, 6);

  // Inside the ends nothing moves.
  list.SetAnchoredPosition(list.AnchoredPosition() + engine::Vector2{0, -100});
  controller->OnScrollValueChanged({});
  // The last tab is 100 below the centre and the first 260 above it, so both limits hold.
  EXPECT_NEAR(AboveCentre(6), -100, 1e-3);

  const engine::LogCapture log;
  // Without an end tab the boundary check only warns and returns.
  controller->topItem = nullptr;
  controller->OnScrollValueChanged({});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No active items found in content."));
}

TEST_F(ScrollControllerTest, TheCopyInTheBandFollowsTheListTakesNoInputAndHidesItsBorders) {
  ASSERT_NE(controller->duplicatedContent, nullptr);
  const engine::SceneObject& copy = controller->duplicatedContent->Object();
  EXPECT_EQ(copy.Name(), "DuplicatedContent");
  EXPECT_EQ(copy.Parent(), &controller->activeViewport->Object());
  ASSERT_EQ(copy.ChildCount(), 7);
  for (int i = 0; i < copy.ChildCount(); ++i) {
    for (const engine::Image* image : copy.Child(i).GetComponentsInChildren<engine::Image>(true))
      EXPECT_FALSE(image->raycastTarget);
    EXPECT_FALSE(copy.Child(i).FindChild("Border")->ActiveSelf());
    EXPECT_TRUE(menu->gameGroups[static_cast<std::size_t>(i)].tab->FindChild("Border")->ActiveSelf());
  }
  controller->SnapTargetToCenter(*menu->gameGroups[5].tab);
  // The copy takes the list's position in Update, so it needs a frame to catch up with the snap.
  Frames(1);
  EXPECT_EQ(controller->duplicatedContent->Position(), controller->content->Position());
  // A press on the band reaches the list's tab under it.
  EXPECT_EQ(engine::EventSystem::Current().Raycast({100, 150}), menu->gameGroups[5].tab);
}

}  // namespace
