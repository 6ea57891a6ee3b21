// The popup framework, its HUD, floating texts, follower and grid adapter on small scenes.
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/image.h"
#include "engine/prefab.h"
#include "engine/recycling_grid.h"
#include "engine/text.h"
#include "engine/ui_test_fixture.h"
#include "lobby/kx_ui_manager.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "shell/grid_scroll_adapter.h"
#include "shell/kx_asset_manager.h"
#include "shell/kx_hud.h"

namespace {

using namespace Morrowick;
using engine::SceneObject;

// Builds a popup template of 200 by 100. An openDuration of 0 makes the popup appear at full size
// at once, although the manager's own duration is half a second.
SceneObject& PopupObject(SceneObject& parent, const std::string& name, float openDuration, bool modal) {
  SceneObject& root = engine::AddUiChild(parent, name);
  engine::UiRect(root).SetSizeDelta({200, 100});
  auto& popup = root.AddComponent<KxDialog>();
  popup.openDuration = openDuration;
  popup.isModal = modal;
  return root;
}

// Gives each test a canvas with a safe area, a hidden modal layer, a HUD panel and a manager wired
// to them, plus one popup template that zooms in and one that opens at once.
class KxPopupTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // Prefab registrations and the manager instance are shared between tests, so they are cleared
    // here as well as in TearDown.
    engine::Prefab::ResetForTests();
    KxUIManager::ResetInstance();
    analytics = Tolvane::RecordingVelkrinAdapter::Install();
    engine::Prefab::Register("Resources/Modal", [](SceneObject& p) -> SceneObject& { return PopupObject(p, "Modal", 0.5f, true); });
    engine::Prefab::Register("Resources/Instant", [](SceneObject& p) -> SceneObject& { return PopupObject(p, "Instant", 0, true); });
    engine::Prefab::Register("Resources/Middle", [](SceneObject& p) -> SceneObject& {
      SceneObject& layer = engine::AddUiChild(p, "Middle");
      layer.AddComponent<engine::Image>();
      return layer;
    });
    SceneObject& canvas = MakeCanvas("Root");
    SceneObject& eye = ActiveScene().CreateObject("Main Camera");
    camera = &eye.AddComponent<engine::Camera>();
    camera->orthographicSize = 250;
    // Centres the camera on (500, 250), the point the tests below treat as the middle of the
    // screen.
    camera->position = {500, 250, -10};
    safeArea = &engine::AddUiChild(canvas, "ScreenSafeArea");
    engine::Stretch(*safeArea);
    modalLayer = &engine::AddUiChild(*safeArea, "ModalLayer");
    modalLayer->AddComponent<engine::Image>();
    // Starts inactive, so that a test can tell when the manager switches it on.
    modalLayer->SetActive(false);
    hudPanel = &engine::AddUiChild(canvas, "HudPanel");
    engine::Stretch(*hudPanel);
    manager = &canvas.AddComponent<KxUIManager>();
    manager->ScreenSafeArea = safeArea;
    manager->HudPanel = hudPanel;
    manager->canvasModalLayer = modalLayer;
    manager->canvasModalMiddleLayerTemplate = KxAssetManager::Load("Middle");
    manager->DialogOpenDuration = 0.5f;
    manager->DialogCloseDuration = 0.5f;
    modal = {KxAssetManager::Load("Modal"), nullptr};
    // Points at the dialog on the prefab's own root, not at an opened copy; OpenDialog returns the
    // copy.
    modal.dialog = modal.prefab->Root().GetComponent<KxDialog>();
    instant = {KxAssetManager::Load("Instant"), nullptr};
    instant.dialog = instant.prefab->Root().GetComponent<KxDialog>();
  }
  void TearDown() override {
    engine::Prefab::ResetForTests();
    KxUIManager::ResetInstance();
    UiTest::TearDown();
  }
  // The layer must carry an Image, because the lookup result is used unchecked.
  float Alpha(SceneObject& layer) { return layer.GetComponent<engine::Image>()->color.a; }

  engine::Camera* camera = nullptr;
  SceneObject* safeArea = nullptr;
  SceneObject* modalLayer = nullptr;
  SceneObject* hudPanel = nullptr;
  KxUIManager* manager = nullptr;
  KxUIManager::Template modal;
  KxUIManager::Template instant;
  std::shared_ptr<Tolvane::RecordingVelkrinAdapter> analytics;
};

// The second popup opens while the first is still up, so it cannot take the shared modal layer and
// gets one made from the middle template.
TEST_F(KxPopupTest, TheFirstModalPopupFadesTheModalLayerAndLaterOnesTheirOwn) {
  KxDialog* first = manager->OpenDialog(modal);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(modalLayer->ActiveSelf());
  EXPECT_EQ(modalLayer->SiblingIndex(), 0);
  EXPECT_EQ(first->Object().Parent()->Name(), "Popup Container");
  // Long enough for the fade to settle at its final alpha of 0.9.
  Frames(60);
  EXPECT_NEAR(Alpha(*modalLayer), 0.9f, 1e-4);

  KxDialog* second = manager->OpenDialog(modal);
  ASSERT_NE(second->backgroundLayer, nullptr);
  EXPECT_EQ(second->backgroundLayer->SiblingIndex(), 0);  // beneath the popup in its container
  Frames(60);
  EXPECT_NEAR(Alpha(*second->backgroundLayer), 0.9f, 1e-4);
  // The shared layer must keep its alpha while the second popup's own layer fades in.
  EXPECT_NEAR(Alpha(*modalLayer), 0.9f, 1e-4);
  EXPECT_EQ(manager->ActiveDialogCount(), 2);
}

TEST_F(KxPopupTest, PopupsZoomInFromTheCentreUnlessTheyOpenAtOnce) {
  KxDialog* zooming = manager->OpenDialog(modal);
  // Read before any frame has run, so this is the starting scale of the zoom: a hundredth of full
  // size.
  EXPECT_EQ(zooming->Object().Rect()->LocalScale(), engine::Vector3(0.01f, 0.01f, 0.01f));
  const engine::Vector3 centre = zooming->Object().Rect()->Position();
  EXPECT_FLOAT_EQ(centre.x, 500);
  EXPECT_FLOAT_EQ(centre.y, 250);
  Frames(40);
  EXPECT_EQ(zooming->Object().Rect()->LocalScale(), engine::Vector3(1, 1, 1));

  // No frame runs between opening and checking, so full scale here means that there was no zoom at
  // all.
  KxDialog* atOnce = manager->OpenDialog(instant);
  EXPECT_EQ(atOnce->Object().Rect()->LocalScale(), engine::Vector3(1, 1, 1));
}

// The first call names no placement, so the "Default" one turns into the object's name, "Modal";
// the second passes its own. No frame runs before the check, so the events have to be recorded
// during OpenDialog itself.
TEST_F(KxPopupTest, PlacementsDefaultToThePopupsNameAndAreReported) {
  manager->OpenDialog(modal);
  manager->OpenDialog(modal, "store");
  const auto& events = analytics->events;
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].parameters.at("placementName"), "Modal");
  EXPECT_EQ(events[0].parameters.at("dialogName"), "prefab");
  EXPECT_EQ(events[1].parameters.at("placementName"), "store");
}

// Chaining opens the first popup at once and holds the second back until the first has finished
// closing, not merely started to.
TEST_F(KxPopupTest, AClosedPopupLetsTheNextQueuedOneOpen) {
  manager->ChainOpenDialog(modal);
  manager->ChainOpenDialog(instant);
  ASSERT_EQ(manager->OpenDialogs().size(), 1u);
  EXPECT_EQ(manager->QueuedCount(), 1u);
  KxDialog* first = manager->OpenDialogs().front();
  // Closing destroys the container, so a weak handle is needed to ask afterwards whether it is
  // gone.
  engine::Weak<SceneObject> container = first->dialogContainer->Handle();
  // Lets the opening finish, so that the close starts from a settled popup.
  Frames(40);

  manager->CloseDialog(*first);
  // Five frames fall short of the half-second close, so the queue must not have moved; the forty
  // after them complete it.
  Frames(5);
  EXPECT_EQ(manager->QueuedCount(), 1u);  // still closing
  Frames(40);
  EXPECT_EQ(container.Get(), nullptr);
  ASSERT_EQ(manager->OpenDialogs().size(), 1u);
  EXPECT_EQ(manager->OpenDialogs().front()->Object().Name(), "Instant");
  EXPECT_EQ(manager->QueuedCount(), 0u);

  // With nothing left in the queue, closing the last popup must also switch the shared modal layer
  // off.
  manager->CloseDialog(*manager->OpenDialogs().front());
  Frames(40);
  EXPECT_EQ(manager->ActiveDialogCount(), 0);
  EXPECT_FALSE(modalLayer->ActiveSelf());
}

TEST_F(KxPopupTest, CustomOpenersFindTemplatesByComponentAndDepthMovesTheContainerToo) {
  // No template carries this local type, so the lookup has to fail without leaving a popup or an
  // empty container behind.
  class Special : public engine::Component {};
  EXPECT_EQ(manager->OpenCustomDialog<Special>(), nullptr);
  EXPECT_TRUE(manager->OpenDialogs().empty());
  EXPECT_EQ(safeArea->ChildCount(), 1);  // the modal layer only

  KxDialog* popup = manager->OpenDialog(instant);
  manager->SetDialogDepth(*popup, 5);
  EXPECT_FLOAT_EQ(popup->Object().Rect()->LocalPosition().z, 5);
  // The container takes the popup's depth plus 0.01, so 5 becomes 5.01 and the two do not share a
  // depth.
  EXPECT_FLOAT_EQ(popup->dialogContainer->Rect()->LocalPosition().z, 5.01f);
}

TEST_F(KxPopupTest, SwitchingHudsHidesTheOldOneAndMakesEachOnce) {
  int made = 0;
  // The builder holds a reference to the local counter, so it must not run once the test body has
  // ended; TearDown drops the registration.
  engine::Prefab::Register("Resources/HudA", [&](SceneObject& p) -> SceneObject& {
    ++made;
    SceneObject& hud = engine::AddUiChild(p, "HudA");
    hud.AddComponent<KxHud>();
    return hud;
  });
  engine::Prefab::Register("Resources/HudB", [](SceneObject& p) -> SceneObject& {
    SceneObject& hud = engine::AddUiChild(p, "HudB");
    hud.AddComponent<KxHud>();
    return hud;
  });
  const auto a = KxAssetManager::Load("HudA");
  const auto b = KxAssetManager::Load("HudB");
  // Loading a prefab may run its builder, so the counter is reset here to cover the SwitchHUD
  // calls alone.
  made = 0;
  manager->SwitchHUD(a);
  KxHud* first = manager->CurrentHud();
  // Asking for the HUD already in use must keep the same object.
  manager->SwitchHUD(a);
  EXPECT_EQ(manager->CurrentHud(), first);
  manager->SwitchHUD(b);
  EXPECT_FALSE(first->Object().ActiveSelf());
  // Going back must show the hidden HUD again instead of building another, which the final count
  // of 1 confirms.
  manager->SwitchHUD(a);
  EXPECT_EQ(manager->CurrentHud(), first);
  EXPECT_TRUE(first->Object().ActiveSelf());
  EXPECT_EQ(made, 1);
}

TEST_F(KxPopupTest, ResourceDisplaysCountUpAndTheXpDisplayWritesNoText) {
  SceneObject& hudObject = engine::AddUiChild(*hudPanel, "Hud");
  auto& hud = hudObject.AddComponent<KxHud>();
  auto& coins = engine::AddUiChild(hudObject, "Coins").AddComponent<KxHudResourceDisplay>();
  coins.ResourceName = "coins";
  coins.AmountLabel = &engine::AddUiChild(coins.Object(), "Label").AddComponent<engine::Text>();
  // Shares its name with the first display but stands later in the list, so the lookup below shows
  // that the earlier one wins.
  auto& twin = engine::AddUiChild(hudObject, "Twin").AddComponent<KxHudResourceDisplay>();
  twin.ResourceName = "coins";
  auto& xp = engine::AddUiChild(hudObject, "Xp").AddComponent<HudXpDisplay>();
  xp.AmountLabel = &engine::AddUiChild(xp.Object(), "XpLabel").AddComponent<engine::Text>();
  hud.ResourceDisplays = {&coins, &twin, &xp};

  EXPECT_EQ(hud.GetHudDisplayForResourceName("coins"), &coins);
  EXPECT_EQ(hud.GetHudDisplayForResourceName("gems"), nullptr);

  coins.SetAmount(100);
  EXPECT_EQ(coins.AmountLabel->text, "100");
  coins.SetDisplayAmount(200);
  // Ten frames end inside the half-second count, so the label must lie strictly between 100 and
  // 200; thirty more finish it.
  Frames(10);
  const std::int64_t midway = std::stoll(coins.AmountLabel->text);
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 200);
  Frames(30);
  EXPECT_EQ(coins.AmountLabel->text, "200");

  // The marker text would be overwritten if the experience display used the base class's setter.
  xp.AmountLabel->text = "unchanged";
  xp.SetDisplayAmount(50);
  Frames(40);
  EXPECT_EQ(xp.Amount, 50);
  EXPECT_EQ(xp.AmountLabel->text, "unchanged");
}

TEST_F(KxPopupTest, FloatingTextsAvoidTheShownOnesAndATemplateWithoutALabelPlaysNothing) {
  engine::Prefab::Register("Resources/Fly", [](SceneObject& p) -> SceneObject& {
    SceneObject& root = engine::AddUiChild(p, "Fly");
    // The label sits on a child because placement moves the label's parent; the heights below are
    // read from that parent.
    SceneObject& label = engine::AddUiChild(root, "Label");
    engine::UiRect(label).SetSizeDelta({100, 40});
    label.AddComponent<engine::Text>();
    return root;
  });
  engine::Prefab::Register("Resources/Bare", [](SceneObject& p) -> SceneObject& { return engine::AddUiChild(p, "Bare"); });
  // SpawnText puts its copies under the object of this name, which the fixture creates without a
  // rect.
  SceneObject& eye = *engine::Engine::Instance().Scenes().FindObject("Main Camera");
  eye.AddComponent<engine::RectTransform>();
  auto& flyOff = engine::AddUiChild(*hudPanel, "FlyOff").AddComponent<KxFlyOffTextManager>();
  flyOff.FlyOffTextTemplate = KxAssetManager::Load("Fly");
  flyOff.SpawnText("+1", {500, 250, 0}, 1, engine::Color::White());
  // Spawned at the same point with no frame in between, so the two labels are sure to overlap.
  flyOff.SpawnText("+2", {500, 250, 0}, 1, engine::Color::White());
  ASSERT_EQ(flyOff.Labels().size(), 2u);
  std::vector<float> heights;
  // The set is ordered by pointer, so either label may come first; the checks therefore compare
  // the heights and take the lower one.
  for (engine::Text* label : flyOff.Labels()) heights.push_back(label->Object().Parent()->Rect()->Position().y);
  EXPECT_NE(heights[0], heights[1]);
  const float lower = std::min(heights[0], heights[1]);
  // Both labels are 40 high and start at 250, so clearing the first takes the second down by 40,
  // to 210 or lower.
  EXPECT_LE(lower, 250 - 40);
  // Outlasts the lifetime of 1, after which the completion callbacks must have emptied the set.
  Frames(70);
  EXPECT_TRUE(flyOff.Labels().empty());

  flyOff.FlyOffTextTemplate = KxAssetManager::Load("Bare");
  // SpawnText makes the copy before it looks for a label, so the copy stays in the scene although
  // no label is recorded and no sequence starts.
  flyOff.SpawnText("+3", {500, 250, 0}, 1, engine::Color::White());
  EXPECT_TRUE(flyOff.Labels().empty());
  EXPECT_NE(engine::Engine::Instance().Scenes().FindObject("Bare"), nullptr);
}

TEST_F(KxPopupTest, TheFollowerHidesItsChildrenOffScreenAndScalesWithTheCamera) {
  SceneObject& target = engine::AddUiChild(*hudPanel, "Target");
  // Both anchors are at the lower left corner, so the anchored positions below are counted from
  // there.
  engine::UiRect(target).SetAnchors({0, 0}, {0, 0});
  engine::UiRect(target).SetAnchoredPosition({500, 250});
  SceneObject& followerObject = engine::AddUiChild(*hudPanel, "Follower");
  SceneObject& child = engine::AddUiChild(followerObject, "Child");
  auto& follower = followerObject.AddComponent<KxUIFollowTarget>();
  // Has to come before the first frame, because Start destroys a follower that has no target.
  follower.SetTarget(&target);
  Frames(2);
  EXPECT_TRUE(child.ActiveSelf());

  int changes = 0;
  bool last = true;
  // Two places off screen, then two on screen: the child changes on the way to 2000 and again on
  // the way to 500, but not between neighbours of the same kind.
  for (float x : {2000.0f, 2100.0f, 500.0f, 600.0f}) {
    engine::UiRect(target).SetAnchoredPosition({x, 250});
    Frames(1);
    if (child.ActiveSelf() != last) ++changes;
    last = child.ActiveSelf();
  }
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(child.ActiveSelf());

  // The scale is 100 divided by the size, then clamped: 50 gives 2, 10 gives 10 and is cut to 3,
  // and 1000 gives 0.1 and is raised to 0.5.
  const std::pair<float, float> cases[] = {{50, 2}, {10, 3}, {1000, 0.5f}};
  for (const auto& [size, scale] : cases) {
    camera->orthographicSize = size;
    Frames(1);
    EXPECT_FLOAT_EQ(followerObject.Rect()->LocalScale().x, scale) << size;
  }

  // The follower removes its own object once its target is gone, so the check needs a handle that
  // can go empty.
  const engine::Weak<SceneObject> followerHandle = followerObject.Handle();
  target.Destroy();
  Frames(2);
  EXPECT_EQ(followerHandle.Get(), nullptr);
}

// The starting value of -1 tells a cell that was never given data from one that was.
struct Row : GridScrollItemCell<int> {
  int shown = -1;
  void SetData(const int& item) override { shown = item; }
};

// Supplies the three rows the grid must show after its first frame, with no call to Populate.
struct RowAdapter : GridScrollAdapter<ItemViewHolder<Row>, int, Row> {
  std::optional<std::vector<int>> GetData() override { return std::vector<int>{10, 11, 12}; }
};

TEST_F(KxPopupTest, TheGridAdapterAppendsClearsAndFillsCellsThroughTheirContent) {
  engine::Prefab::Register("Row", [](SceneObject& p) -> SceneObject& {
    SceneObject& root = engine::AddUiChild(p, "Row");
    // The cell component sits on the child named GRP_Content, not on the root, so the adapter has
    // to go through that child to fill a row.
    engine::AddUiChild(root, "GRP_Content").AddComponent<Row>();
    return root;
  });
  SceneObject& list = engine::AddUiChild(*hudPanel, "List");
  auto& grid = list.AddComponent<engine::RecyclingGrid>();
  grid.cellPrefab = engine::Prefab::Make("Row");
  grid.cellSize = {100, 10};
  // At a cell height of 10 there is room for at least 100 rows, so the number of visible cells
  // equals the number of rows.
  grid.viewportHeight = 1000;
  auto& adapter = list.AddComponent<RowAdapter>();
  Frames(1);
  EXPECT_EQ(grid.VisibleCells().size(), 3u);
  EXPECT_EQ(grid.VisibleCells()[2]->root->FindChild("GRP_Content")->GetComponent<Row>()->shown, 12);

  // False appends, so 3 rows become 5; true in the next call replaces them all, leaving 2.
  adapter.Populate(std::vector<int>{13, 14}, false);
  EXPECT_EQ(grid.VisibleCells().size(), 5u);
  adapter.Populate(std::vector<int>{20, 21}, true);
  EXPECT_EQ(grid.VisibleCells().size(), 2u);
  EXPECT_EQ(grid.VisibleCells()[0]->root->FindChild("GRP_Content")->GetComponent<Row>()->shown, 20);

  // Absent rows with the replace flag empty the adapter's data at once, while the grid keeps its
  // two cells until Clear.
  adapter.Populate(std::nullopt, true);
  EXPECT_TRUE(adapter.Data().empty());
  EXPECT_EQ(grid.VisibleCells().size(), 2u);  // not told yet
  adapter.Clear();
  EXPECT_TRUE(grid.VisibleCells().empty());

  // A cell without the content child must leave the handler null instead of failing.
  ItemViewHolder<Row> holder;
  engine::RecyclingGrid::Cell bare{&engine::AddUiChild(list, "Bare"), 0};
  holder.cell = &bare;
  holder.CollectViews();
  EXPECT_EQ(holder.handler, nullptr);
}

}  // namespace
