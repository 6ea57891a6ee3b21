/*
 * Builds the settings dialog and registers a prefab for each option row that is loaded separately.
 * The dialog builder lays out a title row, a group of options placed directly, an empty content
 * column handed to SettingsInterface, a FAQ row and a close button, in that order from top to
 * bottom. Most option rows go through one helper that creates the row inactive, adds its setting
 * component, lets a callback fill in the control pointers and then activates it, so the component
 * wakes with its fields set. The dialog root follows the same rule on a larger scale.
 */
#include "scenes/settings_dialog_template.h"

#include <string>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "lobby/double_up_setting.h"
#include "lobby/invite_setting.h"
#include "lobby/like_setting.h"
#include "lobby/local_notification_setting.h"
#include "lobby/music_setting.h"
#include "lobby/open_dialog_buttons.h"
#include "lobby/progressive_setting.h"
#include "lobby/quit_setting.h"
#include "lobby/request_notification_permission.h"
#include "lobby/seasonal_card_back_setting.h"
#include "lobby/settings_dialog.h"
#include "lobby/settings_interface.h"
#include "lobby/support_buttons.h"
#include "lobby/trainer_setting.h"
#include "lobby/volume_setting.h"
#include "lobby/xp_status_setting.h"
#include "poker/round/multi_stage_button.h"
#include "scenes/screen_widgets.h"
#include "services/web/login_widgets.h"
#include "shell/app_audio_settings.h"

namespace scenes {
namespace {

using engine::SceneObject;

// Matches the inside of the dialog panel: 660 wide less a padding of 30 on each side.
constexpr float kRowWidth = 600.0f;
constexpr float kRowHeight = 62.0f;

// One option row: its own object, laid out in the content column.
SceneObject& Row(SceneObject& parent, const std::string& name) {
  SceneObject& row = engine::AddUiChild(parent, name);
  engine::AddPreferredSize(row, kRowWidth, kRowHeight);
  return row;
}

// A checkbox with its caption across the row.
engine::Toggle& OptionToggle(SceneObject& row, const std::string& name, const std::string& caption) {
  // The toggle stretches over whatever it is given as the row, so a row that also holds a button
  // must pass a smaller area instead of itself.
  SceneObject& area = engine::AddUiChild(row, name);
  engine::Stretch(area);
  // The faint image spans the whole area and gives the toggle a surface to be pressed on, not just
  // the small box.
  area.AddComponent<engine::Image>().color = {1, 1, 1, 0.1f};
  auto& toggle = area.AddComponent<engine::Toggle>();
  SceneObject& box = engine::AddUiChild(area, name + "Box");
  engine::RectTransform& boxRect = engine::UiRect(box);
  boxRect.SetAnchors({1, 0.5f}, {1, 0.5f});
  boxRect.SetPivot({1, 0.5f});
  boxRect.SetSizeDelta({44, 44});
  boxRect.SetAnchoredPosition({-12, 0});
  auto& boxImage = box.AddComponent<engine::Image>();
  boxImage.color = {1, 1, 1, 0.9f};
  // The box and the tick take no raycasts, so a press on them goes through to the area's image
  // behind.
  boxImage.raycastTarget = false;
  SceneObject& tick = engine::AddUiChild(box, name + "Tick");
  engine::Stretch(tick);
  auto& tickImage = tick.AddComponent<engine::Image>();
  tickImage.color = {0.1f, 0.6f, 0.2f, 1};
  tickImage.raycastTarget = false;
  // The toggle is given the tick and not the box, so an option that is off still shows its empty
  // box.
  toggle.SetCheckmark(&tickImage);
  SceneObject& label = engine::AddUiChild(area, name + "Label");
  engine::RectTransform& labelRect = engine::UiRect(label);
  labelRect.SetAnchors({0, 0}, {1, 1});
  labelRect.SetOffsetMin({16, 0});
  // The caption stops 70 short of the right edge. The box takes 44 plus its margin of 12, that is
  // 56, which leaves a gap of 14.
  labelRect.SetOffsetMax({-70, 0});
  AddText(label, caption, 22, engine::TextAnchor::MiddleLeft);
  return toggle;
}

engine::Button& RowButton(SceneObject& row, const std::string& name, const std::string& caption, float width) {
  // The size is given twice: here to the button itself, and below as a preferred size for the
  // row's layout to read. The height is 62 - 6 = 56, a little less than the row.
  engine::Button& button = AddTextButton(row, name, caption, {width, kRowHeight - 6});
  engine::AddPreferredSize(button.Object(), width, kRowHeight - 6);
  return button;
}

// The volume button: its caption on the left, the level's picture on the right (a speaker with one
// bar per level, crossed out when muted), one picture per stage.
MultiStageButton& AddVolumeButton(SceneObject& page) {
  constexpr float kWidth = 300, kIconWidth = 72;
  engine::Button& button = RowButton(page, "VolumeButton", "VOLUME", kWidth);
  // Relies on the button having a child named "Label"; the caption's right side is pulled in to
  // make room for the icon.
  engine::RectTransform& label = engine::UiRect(*button.Object().FindChild("Label"));
  label.SetOffsetMax({-kIconWidth - 10, 0});
  SceneObject& icon = engine::AddUiChild(button.Object(), "VolumeLevel");
  engine::RectTransform& iconRect = engine::UiRect(icon);
  iconRect.SetAnchors({1, 0.5f}, {1, 0.5f});
  iconRect.SetPivot({1, 0.5f});
  iconRect.SetSizeDelta({kIconWidth, kRowHeight - 16});
  iconRect.SetAnchoredPosition({-14, 0});
  auto& iconImage = icon.AddComponent<engine::Image>();
  iconImage.preserveAspect = true;
  // The icon lies on top of the button, so it must not take the presses meant for it.
  iconImage.raycastTarget = false;
  auto& stages = button.Object().AddComponent<MultiStageButton>();
  stages.buttonImage = &iconImage;
  // The loop includes the top level, so there is one picture more than MaxVolumeLevel and a
  // picture's index equals its level, with 0 for muted.
  for (int level = 0; level <= AppAudioSettings::MaxVolumeLevel; ++level)
    stages.stages.push_back(UiSprite("volume_" + std::to_string(level)));
  // Gives the icon a picture from the start. The list cannot be empty as long as MaxVolumeLevel is
  // not negative, because level 0 is included.
  iconImage.sprite = stages.stages.front();
  return stages;
}

// A page is built switched off and enabled once its scene data is set, so its toggle reads its
// choice with its controls in place.
template <typename T, typename Fill>
SceneObject& Page(SceneObject& parent, const std::string& key, Fill fill) {
  SceneObject& page = Row(parent, key);
  page.SetActive(false);
  // T is added while the page is off, so it does not wake before fill has stored its pointers.
  // Under a parent that is itself inactive, as in the settings dialog, the waking waits further
  // until that parent is activated.
  fill(page, page.AddComponent<T>());
  page.SetActive(true);
  return page;
}

// Returns the page it was given, so the call can wrap Row and yield a row ready for side by side
// controls.
SceneObject& ButtonRow(SceneObject& page) {
  engine::AddRow(page, 10.0f);
  return page;
}

// Each builder captures nothing and creates its controls anew under the parent it receives. The
// registered name is repeated as the object's name, so a renamed option has to change in both
// places.
void RegisterOptionPages() {
  engine::Prefab::Register("Option_Trainer", [](SceneObject& parent) -> SceneObject& {
    return Page<TrainerSetting>(parent, "Option_Trainer", [](SceneObject& page, TrainerSetting& s) {
      ButtonRow(page);
      // The toggle would otherwise stretch over the whole row and cover the reset button. The two
      // fit the row's 600: 380 + 10 + 200 = 590.
      SceneObject& half = engine::AddUiChild(page, "TrainerToggleArea");
      engine::AddPreferredSize(half, 380, kRowHeight);
      s.goldTrainerToggle = &OptionToggle(half, "TrainerToggle", "HOLD TRAINER");
      s.resetTrainerStats = &RowButton(page, "ResetTrainerButton", "RESET STATS", 200);
    });
  });
  engine::Prefab::Register("Option_Progressive", [](SceneObject& parent) -> SceneObject& {
    return Page<ProgressiveSetting>(parent, "Option_Progressive", [](SceneObject& page, ProgressiveSetting& s) {
      s.progressiveJackpotsToggle = &OptionToggle(page, "ProgressiveToggle", "PROGRESSIVE JACKPOTS");
    });
  });
  engine::Prefab::Register("Option_Music", [](SceneObject& parent) -> SceneObject& {
    return Page<MusicSetting>(parent, "Option_Music", [](SceneObject& page, MusicSetting& s) {
      s.musicToggle = &OptionToggle(page, "MusicToggle", "MUSIC");
    });
  });
  engine::Prefab::Register("Option_Volume", [](SceneObject& parent) -> SceneObject& {
    return Page<VolumeSetting>(parent, "Option_Volume", [](SceneObject& page, VolumeSetting& s) {
      ButtonRow(page);
      s.volumeButton = &AddVolumeButton(page);
    });
  });
  engine::Prefab::Register("Option_Invite", [](SceneObject& parent) -> SceneObject& {
    return Page<InviteSetting>(parent, "Option_Invite", [](SceneObject& page, InviteSetting& s) {
      // Three buttons of 190 and two gaps of 10 take 590 of the row's 600.
      ButtonRow(page);
      s.whatsAppButton = &RowButton(page, "InviteWhatsAppButton", "WHATSAPP", 190);
      s.smsButton = &RowButton(page, "InviteSmsButton", "TEXT", 190);
      s.emailButton = &RowButton(page, "InviteEmailButton", "E-MAIL", 190);
    });
  });
  engine::Prefab::Register("Option_Like", [](SceneObject& parent) -> SceneObject& {
    return Page<LikeSetting>(parent, "Option_Like", [](SceneObject& page, LikeSetting& s) {
      ButtonRow(page);
      s.likeBtn = &RowButton(page, "LikeButton", "LIKE US", 300);
    });
  });
  // The account rows show only to a signed-in player, so a guest sees no gap where they sit.
  engine::Prefab::Register("Option_Logout", [](SceneObject& parent) -> SceneObject& {
    SceneObject& page = ButtonRow(Row(parent, "Option_Logout"));
    engine::Button& button = RowButton(page, "LogoutOptionButton", "SIGN OUT", 300);
    // This row does not go through Page, so it is not switched off while being built, and btn is
    // assigned only after AddComponent has returned.
    page.AddComponent<LogoutButton>().btn = &button;
    return page;
  });
  engine::Prefab::Register("Option_XPStatus", [](SceneObject& parent) -> SceneObject& {
    return Page<XPStatusSetting>(parent, "Option_XPStatus", [](SceneObject& page, XPStatusSetting& s) {
      s.xpProgressBarToggle = &OptionToggle(page, "XpBarToggle", "EXPERIENCE BAR");
    });
  });
  engine::Prefab::Register("Option_DeleteAccount", [](SceneObject& parent) -> SceneObject& {
    SceneObject& page = ButtonRow(Row(parent, "Option_DeleteAccount"));
    engine::Button& button = RowButton(page, "DeleteAccountOptionButton", "DELETE ACCOUNT", 300);
    // Wired in the same order as the sign-out row: the button exists first, then the component is
    // added and given its pointer.
    page.AddComponent<AccountDeletionRequestButton>().btn = &button;
    return page;
  });
  engine::Prefab::Register("Option_Quit", [](SceneObject& parent) -> SceneObject& {
    return Page<QuitSetting>(parent, "Option_Quit", [](SceneObject& page, QuitSetting& s) {
      ButtonRow(page);
      s.quitBtn = &RowButton(page, "QuitButton", "QUIT", 300);
    });
  });
}

// The toggles the dialog places itself, on a page of their own above the loaded ones.
void AddPlacedToggles(SceneObject& panel) {
  // As tall as the rows it shows: a row that removes itself leaves no gap.
  SceneObject& placed = engine::AddUiChild(panel, "PlacedOptions");
  // A height of -1 sets no preferred height, which leaves the column layout to derive it from the
  // active rows.
  engine::AddPreferredSize(placed, kRowWidth, -1);
  Column(placed, 6.0f, engine::TextAnchor::UpperCenter);
  // These rows use the same Page helper as the registered ones but are built at once, with no
  // prefab lookup. Their parent chain is still inactive here, so they wake together with the
  // dialog.
  Page<DoubleUpSetting>(placed, "Option_DoubleUp", [](SceneObject& page, DoubleUpSetting& s) {
    s.doubleUpToggle = &OptionToggle(page, "DoubleUpToggle", "DOUBLE UP");
  });
  Page<LocalNotificationSetting>(placed, "Option_Notifications", [](SceneObject& page, LocalNotificationSetting& s) {
    s.localNotificationsToggle = &OptionToggle(page, "NotificationsToggle", "NOTIFICATIONS");
  });
  Page<SeasonalCardBackSetting>(placed, "Option_CardBack", [](SceneObject& page, SeasonalCardBackSetting& s) {
    s.seasonalCardBackToggle = &OptionToggle(page, "CardBackToggle", "SEASONAL CARD BACKS");
  });
  Page<RequestNotificationPermission>(placed, "Option_Permission", [](SceneObject& page, RequestNotificationPermission& s) {
    ButtonRow(page);
    s.btn = &RowButton(page, "PermissionButton", "ALLOW NOTIFICATIONS", 360);
  });
}

SceneObject& BuildSettingsDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "SettingsDialog");
  // Kept off until the end, so that neither the dialog nor the rows under it wake with half of
  // their pointers set.
  root.SetActive(false);
  auto& dialog = root.AddComponent<SettingsDialog>();
  // The height of 1180 is only a starting value, since the fitter added below replaces it; the
  // width stays.
  SceneObject& panel = AddDialogPanel(root, {660, 1180}, kDialogPanelColour, 6, {30, 30, 20, 20});
  SceneObject& titleRow = ButtonRow(Row(panel, "SettingsTitleRow"));
  SceneObject& title = engine::AddUiChild(titleRow, "SettingsTitle");
  engine::AddPreferredSize(title, 240, kRowHeight);
  AddText(title, "OPTIONS", 32);
  dialog.helpBtn = &RowButton(titleRow, "SettingsHelpButton", "HELP", 130);
  dialog.SeePaysButton = &RowButton(titleRow, "SettingsSeePaysButton", "PAYS", 130);
  RowButton(titleRow, "SettingsSupportButton", "SUPPORT", 180).Object().AddComponent<OpenSupportButton>();
  // Children are stacked in the order they are added, so the position of this call decides where
  // the group appears.
  AddPlacedToggles(panel);
  SceneObject& content = engine::AddUiChild(panel, "SettingsContent");
  engine::AddPreferredSize(content, kRowWidth, -1);
  Column(content, 4.0f, engine::TextAnchor::UpperCenter);
  // The column is left empty here; the interface component holds it as the place for option pages.
  root.AddComponent<SettingsInterface>().content = &content;
  SceneObject& faqRow = ButtonRow(Row(panel, "SettingsFAQRow"));
  RowButton(faqRow, "SettingsFAQButton", "FAQ", 160).Object().AddComponent<OpenFAQDialogButton>().placementOverride =
      "settings";
  dialog.closeButton = &AddTextButton(panel, "SettingsClose", "CLOSE", {200, 72});
  // The panel takes the height of the pages it holds (a guest has no account rows).
  panel.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  // Everything beneath wakes from here on, so new fields have to be wired above this line.
  root.SetActive(true);
  return root;
}

}  // namespace

// The dialog and its pages are registered together, so the pages are available by name once the
// dialog can be built.
void RegisterSettingsDialogTemplates() {
  engine::Prefab::Register("SettingsDialog", BuildSettingsDialog);
  RegisterOptionPages();
}

}  // namespace scenes
