/*
 * Builds the picture selector, the friends view and the send-gifts dialog as trees of UI objects,
 * and hands their builder functions to the prefab registry under fixed names. A dialog builder
 * starts from a hidden root, puts the dialog component on it, fills a titled panel from top to
 * bottom, stores pointers to the finished parts in that component and shows the root last. Small
 * helpers make the shared pieces: scroll lists, friend rows, tick boxes and button rows. Rows for
 * friends and pictures have builders of their own, so that they can be made later, one per entry.
 * The friends view can also be placed in another parent.
 */
#include "scenes/social_dialog_templates.h"

#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "lobby/friend_cells.h"
#include "lobby/friends_dialog_content.h"
#include "lobby/profile_dialogs.h"
#include "lobby/profile_picture_selector.h"
#include "lobby/send_gifts_dialog.h"
#include "scenes/button_binding.h"
#include "scenes/screen_widgets.h"
#include "shell/kx_asset_manager.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;

// Lists, rows and text lines share this width, which leaves 60 of a 620-wide dialog panel for its
// sides.
constexpr float kListWidth = 560.0f;
constexpr float kRowHeight = 84.0f;
constexpr float kFriendPictureSize = 68.0f;
constexpr engine::Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color kRowColour{1, 1, 1, 0.08f};

// A dialog's components wake once its parts are set: the root is built hidden.
SceneObject& HiddenRoot(SceneObject& parent, const std::string& name) {
  SceneObject& root = AddDialogRoot(parent, name);
  // Callers add components while the root is inactive and end with SetActive(true). On an active
  // root a component would wake as soon as it was added, with its part pointers still unset.
  root.SetActive(false);
  return root;
}

engine::Text& PlainLine(SceneObject& panel, const std::string& name, const std::string& text, int size, float height) {
  engine::Text& line = AddPanelLine(panel, name, text, size, {kListWidth, height});
  // With rich text off, markup characters in the text show as they are written instead of styling
  // it.
  line.supportRichText = false;
  return line;
}

// A vertical list inside a masked scroll view; answers the rows' parent.
SceneObject& AddList(SceneObject& panel, const std::string& name, float height, engine::ScrollRect** scrollOut = nullptr) {
  // The view takes the name with "Scroll" appended and the rows' parent takes the plain name, so a
  // search for "FriendsList" finds the object that holds the rows.
  SceneObject& view = engine::AddUiChild(panel, name + "Scroll");
  engine::AddPreferredSize(view, kListWidth, height);
  view.AddComponent<engine::Image>().color = {0, 0, 0, 0.25f};
  view.AddComponent<engine::Mask>().showMaskGraphic = true;
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  SceneObject& content = engine::AddUiChild(view, name);
  engine::RectTransform& contentRect = engine::UiRect(content);
  // Anchored along the view's top edge with a top pivot, the content is as wide as the view and
  // grows downwards as rows arrive, so the first row stays at the top.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({0, 0});
  Column(content, 6, engine::TextAnchor::UpperCenter);
  // The height follows the rows' total, since the anchors give none. Without this the content
  // would stay at height zero and the scroll view would have nothing to scroll.
  content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll.SetContent(&contentRect);
  // A caller that has no use for the scroll view may leave this null, as AddFriendsView does.
  if (scrollOut) *scrollOut = &scroll;
  return content;
}

// A friend's row: the picture on the left, the first name beside it. Answers the row.
template <typename Cell>
Cell& AddFriendRow(SceneObject& parent, const std::string& name, float nameWidth) {
  // Cell can be a component type with friendImage and friendName pointers; FriendCell and
  // SendGiftCell are the two used here.
  SceneObject& row = engine::AddUiChild(parent, name);
  // 540 wide in a 560 list, so a centred row keeps 10 clear on either side. The 84 height leaves 8
  // above and below the 68 picture.
  engine::AddPreferredSize(row, kListWidth - 20, kRowHeight);
  row.AddComponent<engine::Image>().color = kRowColour;
  auto& cell = row.AddComponent<Cell>();
  SceneObject& picture = engine::AddUiChild(row, "FriendPicture");
  engine::RectTransform& pictureRect = engine::UiRect(picture);
  pictureRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  pictureRect.SetPivot({0, 0.5f});
  pictureRect.SetSizeDelta({kFriendPictureSize, kFriendPictureSize});
  pictureRect.SetAnchoredPosition({8, 0});
  cell.friendImage = &picture.AddComponent<engine::Image>();
  cell.friendImage->sprite = UiSprite("profile_placeholder");
  cell.friendImage->preserveAspect = true;
  // The picture lets touches through to the row behind it.
  cell.friendImage->raycastTarget = false;
  SceneObject& label = engine::AddUiChild(row, "FriendName");
  engine::RectTransform& labelRect = engine::UiRect(label);
  labelRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  labelRect.SetPivot({0, 0.5f});
  labelRect.SetSizeDelta({nameWidth, kRowHeight});
  // The name starts at 68 + 24 = 92. The picture ends at 8 + 68 = 76, so the gap between them is
  // 16.
  labelRect.SetAnchoredPosition({kFriendPictureSize + 24, 0});
  cell.friendName = &AddText(label, "", 24, engine::TextAnchor::MiddleLeft);
  // Names are players' own text: one that contains a tag such as <b> must show it and not turn
  // bold.
  cell.friendName->supportRichText = false;
  return cell;
}

// A tick box with its caption; the tick is the box's checkmark.
engine::Toggle& AddTick(SceneObject& parent, const std::string& name, const std::string& caption, Vector2 size) {
  SceneObject& area = engine::AddUiChild(parent, name);
  engine::AddPreferredSize(area, size.x, size.y);
  area.AddComponent<engine::Image>().color = {1, 1, 1, 0.1f};
  auto& toggle = area.AddComponent<engine::Toggle>();
  SceneObject& box = engine::AddUiChild(area, name + "Box");
  engine::RectTransform& boxRect = engine::UiRect(box);
  boxRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  boxRect.SetPivot({0, 0.5f});
  boxRect.SetSizeDelta({40, 40});
  boxRect.SetAnchoredPosition({8, 0});
  auto& boxImage = box.AddComponent<engine::Image>();
  boxImage.color = {1, 1, 1, 0.9f};
  // Box and tick ignore touches, which leaves the whole area, caption included, to the toggle's
  // own background image.
  boxImage.raycastTarget = false;
  SceneObject& tick = engine::AddUiChild(box, name + "Tick");
  engine::RectTransform& tickRect = engine::UiRect(tick);
  tickRect.SetAnchors({0, 0}, {1, 1});
  // An inset of 6 on each side makes the tick 28 square inside the 40 box, so a white rim stays
  // visible around the green.
  tickRect.SetOffsetMin({6, 6});
  tickRect.SetOffsetMax({-6, -6});
  auto& tickImage = tick.AddComponent<engine::Image>();
  tickImage.color = {0.1f, 0.6f, 0.2f, 1};
  tickImage.raycastTarget = false;
  toggle.SetCheckmark(&tickImage);
  // An empty caption makes no label object at all; the gift rows use this, as the friend's name
  // already stands beside the box.
  if (!caption.empty()) {
    SceneObject& label = engine::AddUiChild(area, name + "Label");
    engine::RectTransform& labelRect = engine::UiRect(label);
    engine::Stretch(labelRect);
    // The box ends at 8 + 40 = 48, so the caption starts 8 after it.
    labelRect.SetOffsetMin({56, 0});
    AddText(label, caption, 18, engine::TextAnchor::MiddleLeft);
  }
  return toggle;
}

// The row is 76 high, enough for RowButton's 70. The gifts dialog also uses it for its tabs and
// its search line.
SceneObject& AddButtonRow(SceneObject& panel, const std::string& name) {
  SceneObject& row = engine::AddUiChild(panel, name);
  engine::AddPreferredSize(row, kListWidth, 76);
  engine::AddRow(row, 16).childAlignment = engine::TextAnchor::MiddleCenter;
  return row;
}

engine::Button& RowButton(SceneObject& row, const std::string& name, const std::string& text, float width = 200) {
  engine::Button& button = AddTextButton(row, name, text, {width, 70});
  // The layout group sizes its children from their layout elements, so the width and height are
  // given again here as preferred sizes.
  engine::AddPreferredSize(button.Object(), width, 70);
  return button;
}

// ---- the picture selector

SceneObject& BuildProfilePictureCell(SceneObject& parent) {
  SceneObject& cell = engine::AddUiChild(parent, "ProfilePictureCell");
  engine::AddPreferredSize(cell, 130, 130);
  cell.AddComponent<engine::Image>().color = {1, 1, 1, 0.05f};
  auto& component = cell.AddComponent<ProfilePictureCell>();
  component.button = &cell.AddComponent<engine::Button>();
  // Made before the picture, so it is drawn beneath it. The picture is inset by 8, and what
  // remains visible of the gold fill is a frame 8 wide.
  SceneObject& selection = engine::AddUiChild(cell, "Selection");
  engine::Stretch(selection);
  auto& frame = selection.AddComponent<engine::Image>();
  frame.color = kGold;
  frame.raycastTarget = false;
  // This holds the object and not its Image: switching the frame means activating or deactivating
  // the whole object, and it starts out hidden below.
  component.selectionImage = &selection;
  SceneObject& picture = engine::AddUiChild(cell, "Picture");
  engine::RectTransform& pictureRect = engine::UiRect(picture);
  pictureRect.SetAnchors({0, 0}, {1, 1});
  pictureRect.SetOffsetMin({8, 8});
  pictureRect.SetOffsetMax({-8, -8});
  component.image = &picture.AddComponent<engine::Image>();
  component.image->sprite = UiSprite("profile_placeholder");
  component.image->preserveAspect = true;
  component.image->raycastTarget = false;
  selection.SetActive(false);
  return cell;
}

SceneObject& BuildProfilePictureSelector(SceneObject& parent) {
  SceneObject& root = HiddenRoot(parent, "ProfilePictureSelector");
  auto& selector = root.AddComponent<ProfilePictureSelector>();
  SceneObject& panel = AddTitledDialogPanel(root, {620, 520}, "CHOOSE YOUR PICTURE");
  PlainLine(panel, "ProfilePictureSelectorHint", "Touch the picture other players will see.", 22, 40);
  SceneObject& cells = engine::AddUiChild(panel, "ProfilePictureCells");
  engine::AddPreferredSize(cells, kListWidth, 150);
  engine::AddRow(cells, 16).childAlignment = engine::TextAnchor::MiddleCenter;
  selector.cellParent = &cells;
  // The selector receives a builder wrapped as a prefab, not a finished cell, so each instance
  // gets its own objects and pointers.
  selector.cellTemplate = std::make_shared<engine::Prefab>("ProfilePictureCell", BuildProfilePictureCell);
  selector.closeButton = &AddTextButton(panel, "ProfilePictureSelectorClose", "DONE", {200, 70});
  engine::AddPreferredSize(selector.closeButton->Object(), 200, 70);
  root.SetActive(true);
  return root;
}

// ---- the friends view

SceneObject& BuildFriendCell(SceneObject& parent) {
  // The name is 560 - 140 = 420 wide and ends at 92 + 420 = 512, inside the 540 row.
  return AddFriendRow<FriendCell>(parent, "FriendCell", kListWidth - 140).Object();
}

SceneObject& BuildFriendsDialog(SceneObject& parent) {
  SceneObject& root = HiddenRoot(parent, "FriendsDialog");
  auto& dialog = root.AddComponent<FriendsDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {620, 760}, "FRIENDS");
  const FriendsDialogContent& content = AddFriendsView(panel, 440);
  // The invite button's parent is the button row that AddFriendsView made, so CLOSE lands beside
  // INVITE. Together they take 220 + 16 + 200 = 436 of the 560. Moving the invite button to
  // another parent would move CLOSE with it.
  dialog.closeButton = &RowButton(*content.inviteButton->Parent(), "FriendsCloseButton", "CLOSE");
  root.SetActive(true);
  return root;
}

// ---- sending gifts

SceneObject& BuildSendGiftCell(SceneObject& parent) {
  // The narrower name, 340 wide, ends at 432. The tick area spans 468 to 528 at the row's right
  // end, so the two never overlap.
  auto& cell = AddFriendRow<SendGiftCell>(parent, "SendGiftCell", kListWidth - 220);
  SceneObject& row = cell.Object();
  SceneObject& tickArea = engine::AddUiChild(row, "SendGiftTickArea");
  engine::RectTransform& rect = engine::UiRect(tickArea);
  rect.SetAnchors({1, 0.5f}, {1, 0.5f});
  rect.SetPivot({1, 0.5f});
  rect.SetSizeDelta({60, 60});
  rect.SetAnchoredPosition({-12, 0});
  cell.checkbox = &AddTick(tickArea, "SendGiftCheckbox", "", {60, 60});
  // The tick area has no layout group to apply the preferred size, so the toggle is stretched to
  // fill it.
  engine::Stretch(cell.checkbox->Object());
  return row;
}

SceneObject& BuildSendGiftsDialog(SceneObject& parent) {
  SceneObject& root = HiddenRoot(parent, "SendGiftsDialog");
  auto& dialog = root.AddComponent<SendGiftsDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {620, 820}, "SEND GIFTS");

  SceneObject& tabs = AddButtonRow(panel, "SendGiftsTabs");
  auto& group = tabs.AddComponent<engine::ToggleGroup>();
  dialog.playingFriendsToggle = &AddTick(tabs, "SendGiftsPlayingToggle", "PLAYING", {200, 60});
  dialog.suggestedFriendsToggle = &AddTick(tabs, "SendGiftsSuggestedToggle", "SUGGESTED", {220, 60});
  // Sharing a group makes the two tabs exclusive: turning one on turns the other off.
  for (engine::Toggle* toggle : {dialog.playingFriendsToggle, dialog.suggestedFriendsToggle}) toggle->SetGroup(&group);
  // The starting tab is set without raising a change event, and it matches the lists below, where
  // the suggested view starts hidden.
  dialog.playingFriendsToggle->SetIsOnWithoutNotify(true);
  dialog.sendToAllToggle = &AddTick(panel, "SendGiftsSendToAll", "SEND TO ALL", {kListWidth, 56});

  SceneObject& search = AddButtonRow(panel, "SendGiftsSearch");
  SceneObject& field = engine::AddUiChild(search, "SendGiftsSearchField");
  engine::AddPreferredSize(field, 380, 56);
  field.AddComponent<engine::Image>().color = {1, 1, 1, 0.9f};
  auto& input = field.AddComponent<engine::InputField>();
  engine::Text& typed = AddLabel(field, "SendGiftsSearchText", "", 22);
  typed.color = {0, 0, 0, 1};
  input.SetTextComponent(&typed);
  dialog.searchField = &input;
  engine::Button& clear = RowButton(search, "SendGiftsClearSearch", "CLEAR", 130);
  // The lambda keeps a reference to the dialog component. The button sits under the same root, so
  // both belong to one tree.
  clear.Object().AddComponent<ButtonBinding>().onClick = [&dialog] { dialog.OnClearSearch(); };

  // This is the rows' parent inside the view; the view itself goes to the dialog through the
  // scroll pointer.
  dialog.playingFriends = &AddList(panel, "SendGiftsPlayingFriends", 320, &dialog.playingFriendsScrollView);
  // No suggestions come from the social network here: the view stays empty.
  AddList(panel, "SendGiftsSuggestedFriends", 320, &dialog.suggestedFriendsScrollView);
  // Here the whole view is stored, so hiding it also removes its dark backdrop and its 320 of
  // height from the column.
  dialog.suggestedFriends = &dialog.suggestedFriendsScrollView->Object();
  dialog.suggestedFriends->SetActive(false);

  SceneObject& noFriends = engine::AddUiChild(panel, "SendGiftsNoFriends");
  engine::AddPreferredSize(noFriends, kListWidth, 40);
  AddText(noFriends, "None of your friends play yet.", 22);
  noFriends.SetActive(false);
  dialog.noFriendsGroup = &noFriends;

  SceneObject& buttons = AddButtonRow(panel, "SendGiftsButtons");
  dialog.sendGiftsButton = &RowButton(buttons, "SendGiftsSendButton", "SEND GIFTS", 180);
  dialog.sendInvitesButton = &RowButton(buttons, "SendGiftsInviteButton", "INVITE", 150);
  dialog.closeButton = &RowButton(buttons, "SendGiftsCloseButton", "CLOSE", 150);
  root.SetActive(true);
  return root;
}

}  // namespace

FriendsDialogContent& AddFriendsView(SceneObject& parent, float listHeight) {
  SceneObject& classic = engine::AddUiChild(parent, "FriendsClassicGroup");
  // The extra 60 holds the no-friends text under the list: with a 440 list, 440 + 10 + 40 = 490
  // fits in 500.
  engine::AddPreferredSize(classic, kListWidth, listHeight + 60);
  Column(classic, 10, engine::TextAnchor::UpperCenter);
  SceneObject& rows = AddList(classic, "FriendsList", listHeight);
  SceneObject& noFriends = engine::AddUiChild(classic, "FriendsNoFriendsText");
  engine::AddPreferredSize(noFriends, kListWidth, 40);
  AddText(noFriends, "None of your friends play yet. Invite them!", 22);
  noFriends.SetActive(false);

  SceneObject& limited = engine::AddUiChild(parent, "FriendsLimitedGroup");
  engine::AddPreferredSize(limited, kListWidth, 90);
  AddLabel(limited, "FriendsLimitedText",
           "You signed in with limited tracking, so your friends who play cannot be shown.", 20);

  SceneObject& buttons = AddButtonRow(parent, "FriendsButtons");
  engine::Button& invite = RowButton(buttons, "FriendsInviteButton", "INVITE", 220);

  // The component goes on the parent itself and its pointers are filled in afterwards, which is
  // why the parent has to be inactive during the build.
  auto& content = parent.AddComponent<FriendsDialogContent>();
  content.friendCellTemplate = std::make_shared<engine::Prefab>("FriendCell", BuildFriendCell);
  content.contentArea = &rows;
  content.inviteButton = &invite.Object();
  content.noFriendsText = &noFriends;
  // Canvas groups hide a panel through its alpha, so a hidden panel still keeps its place in the
  // column and the buttons below do not shift.
  content.classicAPIGroup = &classic.AddComponent<engine::CanvasGroup>();
  content.limitedAPIGroup = &limited.AddComponent<engine::CanvasGroup>();
  // Hidden until the sign-in says which applies.
  content.limitedAPIGroup->alpha = 0;
  return content;
}

void RegisterSocialDialogTemplates() {
  engine::Prefab::Register("ProfilePictureSelector", BuildProfilePictureSelector);
  engine::Prefab::Register("FriendsDialog", BuildFriendsDialog);
  engine::Prefab::Register("SendGiftsDialog", BuildSendGiftsDialog);
  // The gift row is registered under a resource path built from the dialog's own constant, so the
  // key follows if that constant changes. The friend and picture cells need no entry, as their
  // owners are given a prefab directly.
  engine::Prefab::Register(std::string(Morrowick::KxAssetManager::ResourcesFolder) + SendGiftsDialog::CellTemplatePath,
                           BuildSendGiftCell);
}

}  // namespace scenes
