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

// A slim banner along the screen's top edge, left of the games button: the screens keep that
// strip free, so the banner covers no title, button, pay row or the connection banner under it.
constexpr engine::Vector2 kPopUpSize{560, 58};
constexpr float kGamesButtonRoom = 136;

void BuildPopUp(SceneObject& canvas) {
  // The banner's frame stays at the top edge; its moving part slides down into it.
  SceneObject& popUp =
      Place(canvas, "AchievementPopUp", {0.5f, 1.0f}, kPopUpSize, {-kGamesButtonRoom / 2, -(kPopUpSize.y / 2 + 4)});
  SceneObject& moving = Place(popUp, "AchievementPopUpPanel", {0.5f, 0.5f}, kPopUpSize);
  // Opaque: the banner covers what it slides over.
  moving.AddComponent<engine::Image>().color = {0.05f, 0.1f, 0.25f, 1.0f};
  moving.AddComponent<engine::Button>();
  auto& item = popUp.AddComponent<AchievementPopUpItem>();
  item.movingObject = &engine::UiRect(moving);
  item.icon = &Place(moving, "AchievementPopUpIcon", {0.0f, 0.5f}, {48, 48}, {32, 0}).AddComponent<engine::Image>();
  // The title over the description beside the icon; the reward and the close button at the right.
  // A long line shrinks to its box.
  const auto line = [&moving](const std::string& name, engine::Vector2 anchor, engine::Vector2 size, int fontSize) {
    engine::Text& text = LeftText(moving, name, anchor, size, fontSize);
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = fontSize;
    text.resizeTextMinSize = 10;
    return &text;
  };
  item.title = line("AchievementPopUpTitle", {0.43f, 0.72f}, {350, 26}, 22);
  item.description = line("AchievementPopUpDescription", {0.43f, 0.27f}, {350, 22}, 16);
  item.rewardDisplay = line("AchievementPopUpReward", {0.85f, 0.5f}, {70, 30}, 22);
  item.closeBtn = &AddTextButton(moving, "AchievementPopUpClose", "X", {40, 40});
  engine::RectTransform& close = engine::UiRect(item.closeBtn->Object());
  close.SetAnchors({1, 0.5f}, {1, 0.5f});
  close.SetAnchoredPosition({-26, 0});
  popUp.SetActive(false);
  canvas.AddComponent<AchievementPopUpDisplay>().achievementPopUp = &item;
}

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
  if (persistent.Find("Achievements")) return;
  SceneObject& canvas = AddPortraitCanvas(persistent, "Achievements", kAchievementSortingOrder);
  canvas.AddComponent<AchievementTracker>();
  BuildPopUp(canvas);
}

SceneObject& AddAchievementsList(SceneObject& parent, float side, float bottom, float top) {
  SceneObject& list = engine::AddUiChild(parent, "AchievementsList");
  engine::RectTransform& listRect = engine::UiRect(list);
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
