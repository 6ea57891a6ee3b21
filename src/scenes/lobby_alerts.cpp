/*
 * Builds the lobby's news dialog, its two message banners and its seasonal pictures as trees of
 * scene objects, and hands the parts to the components that run them. The builders hold no state
 * of their own: each creates objects, sets layout and looks, then stores pointers to the finished
 * parts in the component's public fields. The dialog is registered as a named builder, while the
 * banners and the header are put on the canvas at once by AddLobbyAlerts. What a button press
 * does, and when a banner or dialog opens, is left to those components.
 */
#include "scenes/lobby_alerts.h"

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/mask.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "lobby/announcements_dialog.h"
#include "lobby/announcements_manager.h"
#include "lobby/base_notification.h"
#include "lobby/dropdown_controller.h"
#include "lobby/seasonal_image.h"
#include "poker/round/seasonal_controller.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;

constexpr float kListWidth = 560.0f;
constexpr float kCellHeight = 120.0f;
constexpr float kIconSize = 96.0f;
constexpr float kBannerHeight = 200.0f;

// The icons an item's "iconType" names.
std::vector<AnnouncementsDialog::IconData> AnnouncementIcons() {
  // The id is what an item is matched by, and the picture's name is derived from it: "coins" takes
  // the sprite "announcement_coins" from the "announcements" folder. A new type therefore needs
  // both an id in this list and a picture of the matching name.
  std::vector<AnnouncementsDialog::IconData> icons;
  for (const char* id : {"info", "coins", "bonus", "newgame", "event"})
    icons.push_back({id, FolderSprite("announcements", std::string("announcement_") + id)});
  return icons;
}

// The hidden cell every item is copied from: an icon left of its text. A long text makes its cell
// taller, and the list scrolls.
AnnouncementsCellHandler& AddCellTemplate(SceneObject& content) {
  SceneObject& cell = engine::AddUiChild(content, "AnnouncementCell");
  // Only the width is fixed. The height is passed as -1 with a minimum of 120, so a one-line item
  // still fills a full cell and a longer one can push past it.
  auto& cellSize = engine::AddPreferredSize(cell, kListWidth, -1);
  cellSize.minHeight = kCellHeight;
  cell.AddComponent<engine::Image>().color = {0.1f, 0.18f, 0.38f, 1.0f};
  auto& row = engine::AddRow(cell, 16);
  row.padding = {12, 12, 12, 12};
  row.childAlignment = engine::TextAnchor::MiddleLeft;
  SceneObject& icon = engine::AddUiChild(cell, "AnnouncementIcon");
  engine::AddPreferredSize(icon, kIconSize, kIconSize);
  auto& iconImage = icon.AddComponent<engine::Image>();
  iconImage.sprite = FolderSprite("announcements", "announcement_info");
  iconImage.preserveAspect = true;
  SceneObject& line = engine::AddUiChild(cell, "AnnouncementText");
  // The text gets 560 - 96 - 52 = 412 units of width. The 52 covers the two side paddings of 12
  // and the gap of 16, and leaves 12 to spare. The minimum height of 120 - 24 = 96 is the cell's
  // minimum less its top and bottom padding, so it equals the icon's height.
  engine::AddPreferredSize(line, kListWidth - kIconSize - 52, -1).minHeight = kCellHeight - 24;
  engine::Text& text = AddText(line, "", 22, engine::TextAnchor::MiddleLeft);
  // The operators' text, shown as they wrote it.
  text.supportRichText = false;
  auto& handler = cell.AddComponent<AnnouncementsCellHandler>();
  handler.SetParts(&iconImage, &text);
  // The template stays inactive so that it never appears as an empty item in the list; a copy has
  // to be switched on before it can be seen.
  cell.SetActive(false);
  return handler;
}

SceneObject& BuildAnnouncementsDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "AnnouncementsDialog");
  auto& dialog = root.AddComponent<AnnouncementsDialog>();
  dialog.entryTween = Dialog::EntryTween::SlideFromBottom;
  dialog.entryEasing = engine::Ease::OutQuad;
  dialog.exitTween = Dialog::ExitTween::SlideToBottom;
  dialog.exitEasing = engine::Ease::InQuad;
  dialog.iconDatas = AnnouncementIcons();
  SceneObject& panel = AddTitledDialogPanel(root, {620, 900}, "ANNOUNCEMENTS");

  SceneObject& view = engine::AddUiChild(panel, "AnnouncementsScroll");
  // The view is 20 wider than a cell, which matches the 10 of padding the content keeps on either
  // side: 10 + 560 + 10 = 580.
  engine::AddPreferredSize(view, kListWidth + 20, 620);
  view.AddComponent<engine::Image>().color = {0, 0, 0, 0.2f};
  view.AddComponent<engine::Mask>().showMaskGraphic = true;
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  SceneObject& content = engine::AddUiChild(view, "AnnouncementsContent");
  engine::RectTransform& contentRect = engine::UiRect(content);
  // Anchors and pivot on the top edge make the list start at the top of the view and grow
  // downwards. The zero size delta gives it the view's width, and the size fitter below sets its
  // height from the cells, which is what gives the scroll view something to scroll.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({0, 0});
  Column(content, 10, engine::TextAnchor::UpperCenter).padding = {10, 10, 10, 10};
  content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll.SetContent(&contentRect);
  dialog.templateHandler = &AddCellTemplate(content);

  // The notice is a child of the view and not of the content, so it covers the whole view, takes
  // no slot in the column and does not move with the list.
  SceneObject& none = engine::AddUiChild(view, "NoAnnouncements");
  engine::Stretch(none);
  AddText(none, "There is no news right now.", 24);
  none.SetActive(false);
  dialog.noAnnouncementsObject = &none;

  dialog.closeButton = &AddTextButton(panel, "AnnouncementsClose", "OK", {180, 80});
  return root;
}

// A banner across the top of the lobby, under the top bar and the connection banner; hidden
// until something opens it.
template <typename Banner>
Banner& AddBannerPanel(SceneObject& canvas, const std::string& name) {
  SceneObject& panel = engine::AddUiChild(canvas, name);
  engine::RectTransform& rect = engine::UiRect(panel);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  // The anchors span the canvas's width, so -40 leaves a margin of 20 on each side. With the pivot
  // on the top edge, the position below puts the banner's top one banner height under the top bar.
  rect.SetSizeDelta({-40, kBannerHeight});
  rect.SetAnchoredPosition({0, -(kTopBarHeight + kBannerHeight)});
  panel.AddComponent<engine::Image>().color = kDialogPanelColour;
  Column(panel, 12, engine::TextAnchor::UpperCenter).padding = {16, 16, 16, 16};
  // The panel object itself stays active. A shown and a hidden banner differ in this group's
  // alpha, interactable and blocksRaycasts, so the banner component needs the pointer.
  auto& group = panel.AddComponent<engine::CanvasGroup>();
  SceneObject& message = engine::AddUiChild(panel, name + "Message");
  engine::AddPreferredSize(message, 600, 70);
  engine::Text& text = AddText(message, "", 24);
  auto& banner = panel.AddComponent<Banner>();
  banner.canvasGrp = &group;
  banner.messageText = &text;
  return banner;
}

SceneObject& ButtonRow(SceneObject& panel, const std::string& name) {
  SceneObject& row = engine::AddUiChild(panel, name);
  // The width of 600 holds the widest row used here: three buttons of 180 with two gaps of 20 make
  // 580.
  engine::AddPreferredSize(row, 600, 84);
  engine::AddRow(row, 20).childAlignment = engine::TextAnchor::MiddleCenter;
  return row;
}

void AddGenericNotification(SceneObject& canvas) {
  auto& banner = AddBannerPanel<GenericNotification>(canvas, "GenericNotification");
  SceneObject& row = ButtonRow(banner.Object(), "GenericNotificationButtons");
  banner.confirmBtn = &AddTextButton(row, "GenericNotificationOK", "OK", {200, 80});
  banner.cancelBtn = &AddTextButton(row, "GenericNotificationCancel", "CANCEL", {200, 80});
}

void AddOutOfCreditsNotification(SceneObject& canvas) {
  auto& banner = AddBannerPanel<OutOfCreditsNotification>(canvas, "OutOfCreditsNotification");
  // This banner's message is fixed when it is built, whereas the generic one starts empty and gets
  // its text each time it is opened.
  banner.messageText->text = "You are out of coins.";
  SceneObject& row = ButtonRow(banner.Object(), "OutOfCreditsNotificationButtons");
  banner.confirmBtn = &AddTextButton(row, "OutOfCreditsStore", "STORE", {180, 80});
  banner.rewardBtn = &AddTextButton(row, "OutOfCreditsReward", "FREE COINS", {180, 80});
  banner.closeBtn = &AddTextButton(row, "OutOfCreditsClose", "CLOSE", {180, 80});
}

// The season's header behind the top bar; without a season's picture it is not drawn.
void AddLobbyHeader(SceneObject& canvas) {
  SceneObject& header = engine::AddUiChild(canvas, "LobbyHeader");
  engine::RectTransform& rect = engine::UiRect(header);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, kTopBarHeight});
  header.AddComponent<engine::Image>().color = {0, 0, 0, 0};
  // First among the canvas's children means drawn first, so the header lies behind the top bar
  // whatever was added to the canvas before it.
  header.SetSiblingIndex(0);
  auto& seasonal = header.AddComponent<SeasonalImage>();
  seasonal.seasonalAsset = SeasonalAsset::LobbyHeader;
  seasonal.disableIfNoImage = true;
}

}  // namespace

void AddLobbyNews(SceneObject& startUp) {
  startUp.AddComponent<SeasonalController>();
  startUp.AddComponent<AnnouncementsManager>();
}

void AddLobbyAlerts(SceneObject& canvas, SceneObject& gamesButton) {
  AddLobbyHeader(canvas);
  // Unlike the header, the button leaves disableIfNoImage at its default, since it has to stay
  // usable in a season without a picture.
  gamesButton.AddComponent<SeasonalImage>().seasonalAsset = SeasonalAsset::Button;
  canvas.AddComponent<DropdownController>();
  AddGenericNotification(canvas);
  AddOutOfCreditsNotification(canvas);
}

// Only the builder is stored under the name; the dialog's objects come into being when the
// template is asked for. The name must match the one the dialog is loaded by.
void RegisterAnnouncementsDialogTemplate() { engine::Prefab::Register("AnnouncementsDialog", BuildAnnouncementsDialog); }

}  // namespace scenes
