/*
 * Builds the achievement parts of the interface in code: a canvas in the persistent scene with the
 * tracker and the unlock pop-up, and a dialog with a scrolling list. EnsureAchievementHost makes
 * the canvas once and BuildPopUp fills it. The dialog is registered as a builder under its name,
 * and it gets its list from AddAchievementsList, which other screens can call with their own
 * parent and margins. The builders create the objects first and then store their addresses in
 * component fields, so those pointers stay good only as long as the object tree they point into.
 */
#include "scenes/achievement_host.h"

#include "economy/achievement_list_item.h"
#include "economy/achievement_pop_up_display.h"
#include "economy/achievement_pop_up_item.h"
#include "economy/achievement_tracker.h"
#include "economy/achievements_scroll_adapter.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/prefab.h"
#include "engine/recycling_grid.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/profile_dialogs.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;

// Over the screens, under the dialogs (which a tap on the pop-up opens).
constexpr int kAchievementSortingOrder = 90;
constexpr const char* kRowTemplate = "AchievementRow";

// Both anchors are the same point, so the object keeps its fixed size instead of stretching with
// the parent, and position is an offset from that point. For example, anchor {0.5, 1} with
// position {0, -150} lies 150 units below the middle of the parent's top edge.
SceneObject& Place(SceneObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size,
                   engine::Vector2 position = {}) {
  SceneObject& object = engine::AddUiChild(parent, name);
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

engine::Text& LeftText(SceneObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size,
                       int fontSize) {
  SceneObject& area = Place(parent, name, anchor, size);
  return AddText(area, "", fontSize, engine::TextAnchor::MiddleLeft);
}

void BuildPopUp(SceneObject& canvas) {
  // The banner's frame stays at the top edge; its moving part slides down into it.
  SceneObject& popUp = Place(canvas, "AchievementPopUp", {0.5f, 1.0f}, {680, 130}, {0, -150});
  SceneObject& moving = Place(popUp, "AchievementPopUpPanel", {0.5f, 0.5f}, {680, 130});
  // Opaque: the banner covers what it slides over.
  moving.AddComponent<engine::Image>().color = {0.05f, 0.1f, 0.25f, 1.0f};
  // The button is on the moving panel, not on the frame, so the area that takes the tap travels
  // with the banner.
  moving.AddComponent<engine::Button>();
  auto& item = popUp.AddComponent<AchievementPopUpItem>();
  item.movingObject = &engine::UiRect(moving);
  item.icon = &Place(moving, "AchievementPopUpIcon", {0.1f, 0.5f}, {96, 96}).AddComponent<engine::Image>();
  item.title = &LeftText(moving, "AchievementPopUpTitle", {0.55f, 0.72f}, {480, 40}, 28);
  item.description = &LeftText(moving, "AchievementPopUpDescription", {0.55f, 0.42f}, {480, 34}, 20);
  item.rewardDisplay = &LeftText(moving, "AchievementPopUpReward", {0.55f, 0.15f}, {480, 30}, 22);
  item.closeBtn = &AddTextButton(moving, "AchievementPopUpClose", "X", {48, 48});
  // Moved to the panel's top right corner. With a centred pivot the 48-unit button ends 30 - 24 =
  // 6 units inside both edges.
  engine::RectTransform& close = engine::UiRect(item.closeBtn->Object());
  close.SetAnchors({1, 1}, {1, 1});
  close.SetAnchoredPosition({-30, -30});
  popUp.SetActive(false);
  // The display sits on the canvas, which stays active, because the pop-up it is given has just
  // been switched off.
  canvas.AddComponent<AchievementPopUpDisplay>().achievementPopUp = &item;
}

// The root is what the grid gets as its cell; the content stretched over it carries both
// components. In a cell 110 high the three text lines are centred at 82.5, 49.5 and 16.5, which
// leaves heights of 34, 30 and 26 just clear of each other.
SceneObject& BuildRow(SceneObject& parent) {
  SceneObject& root = engine::AddUiChild(parent, "AchievementRow");
  SceneObject& content = engine::AddUiChild(root, "GRP_Content");
  engine::Stretch(content);
  auto& item = content.AddComponent<AchievementListItem>();
  item.backgroundImg = &content.AddComponent<engine::Image>();
  auto& cell = content.AddComponent<AchievementsListCell>();
  cell.listItem = &item;
  cell.noIconSprite = UiSprite("button_normal");
  cell.icon = &Place(content, "AchievementIcon", {0.08f, 0.5f}, {72, 72}).AddComponent<engine::Image>();
  cell.title = &LeftText(content, "AchievementTitle", {0.45f, 0.75f}, {380, 34}, 24);
  cell.description = &LeftText(content, "AchievementDescription", {0.45f, 0.45f}, {380, 30}, 18);
  cell.valueDisplay = &LeftText(content, "AchievementReward", {0.45f, 0.15f}, {380, 26}, 18);
  SceneObject& progress = Place(content, "AchievementProgress", {0.87f, 0.5f}, {150, 70});
  item.progressionDisplay = &AddText(progress, "", 20);
  item.collectButton = &AddTextButton(content, "AchievementCollectButton", "COLLECT", {150, 64});
  // The button goes to the same anchor as the progress text and is just as wide, so the two
  // overlap whenever both are shown.
  engine::RectTransform& collect = engine::UiRect(item.collectButton->Object());
  collect.SetAnchors({0.87f, 0.5f}, {0.87f, 0.5f});
  return root;
}

SceneObject& BuildAchievementDialog(SceneObject& parent) {
  SceneObject& root = engine::AddUiChild(parent, "AchievementDialog");
  engine::Stretch(root);
  auto& dialog = root.AddComponent<AchievementDialog>();
  SceneObject& panel = Place(root, "Panel", {0.5f, 0.5f}, {680, 1100});
  panel.AddComponent<engine::Image>().color = kDialogPanelColour;
  AddLabel(Place(panel, "AchievementsTitle", {0.5f, 1.0f}, {600, 80}, {0, -50}), "AchievementsTitleText",
           "ACHIEVEMENTS", 34);
  // Margins of 20 on a panel 680 wide leave 640, exactly the grid's cell width, so a change to the
  // side margin or the panel width needs a new cellSize. The bottom 120 clears the close button,
  // which reaches up to 100, and the top 100 clears the title, which reaches down to 90.
  AddAchievementsList(panel, 20, 120, 100);
  dialog.closeButton = &AddTextButton(panel, "AchievementsClose", "CLOSE", {180, 80});
  engine::RectTransform& close = engine::UiRect(dialog.closeButton->Object());
  close.SetAnchors({0.5f, 0}, {0.5f, 0});
  close.SetAnchoredPosition({0, 60});
  return root;
}

}  // namespace

void EnsureAchievementHost() {
  engine::Scene& persistent = engine::Engine::Instance().Scenes().PersistentScene();
  // The canvas's name is the only guard, so it must match the name given on the next line;
  // otherwise each call would add another tracker and pop-up.
  if (persistent.Find("Achievements")) return;
  SceneObject& canvas = AddPortraitCanvas(persistent, "Achievements", kAchievementSortingOrder);
  canvas.AddComponent<AchievementTracker>();
  BuildPopUp(canvas);
}

SceneObject& AddAchievementsList(SceneObject& parent, float side, float bottom, float top) {
  SceneObject& list = engine::AddUiChild(parent, "AchievementsList");
  engine::RectTransform& listRect = engine::UiRect(list);
  // Anchored to opposite corners, the list follows the parent's size. The offsets are measured
  // from those corners, hence the minus signs on the top right one.
  listRect.SetAnchors({0, 0}, {1, 1});
  listRect.SetOffsetMin({side, bottom});
  listRect.SetOffsetMax({-side, -top});
  auto& grid = list.AddComponent<engine::RecyclingGrid>();
  grid.cellPrefab = std::make_shared<engine::Prefab>(kRowTemplate, BuildRow);
  grid.cellSize = {640, 110};
  grid.spacing = {0, 8};
  list.AddComponent<AchievementsScrollAdapter>();
  return list;
}

void RegisterAchievementDialogTemplates() {
  engine::Prefab::Register("AchievementDialog", BuildAchievementDialog);
}

}  // namespace scenes
