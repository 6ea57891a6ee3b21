#include "scenes/first_session_dialog_templates.h"

#include "engine/button.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/notification_dialog.h"
#include "lobby/tutorial_prompt_dialog.h"
#include "lobby/welcome_dialog.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;

constexpr engine::Color kPanelColour{0.05f, 0.1f, 0.25f, 0.95f};
constexpr engine::Vector2 kLine{560, 60};
constexpr engine::RectOffset kPadding{30, 30, 24, 24};

SceneObject& BuildWelcomeDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "WelcomeDialog");
  auto& dialog = root.AddComponent<WelcomeDialog>();
  SceneObject& panel = AddDialogPanel(root, {620, 520}, kPanelColour, 14, kPadding);
  dialog.welcomeMessage = &AddPanelLine(panel, "WelcomeMessage", "", 34, {560, 80});
  AddPanelLine(panel, "WelcomeGift", "Here are some coins to get you started:", 22, kLine);
  dialog.amountLabel = &AddPanelLine(panel, "WelcomeAmount", "", 44, {560, 90});
  AddPanelLine(panel, "WelcomeCoins", "COINS", 26, {560, 40});
  dialog.closeButton = &AddTextButton(panel, "WelcomeCollect", "COLLECT", {260, 80});
  return root;
}

SceneObject& BuildTutorialPromptDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "TutorialPromptDialog");
  auto& dialog = root.AddComponent<TutorialPromptDialog>();
  SceneObject& panel = AddDialogPanel(root, {620, 460}, kPanelColour, 14, kPadding);
  AddPanelLine(panel, "TutorialPromptTitle", "NEW TO KENO?", 32, kLine);
  dialog.tutorialMessage = &AddPanelLine(panel, "TutorialPromptMessage", "", 26, {560, 110});
  dialog.tutorialBtn = &AddTextButton(panel, "TutorialPromptPlay", "PLAY TUTORIAL", {300, 80});
  dialog.skipBtn = &AddTextButton(panel, "TutorialPromptSkip", "NO THANKS", {220, 70});
  return root;
}

SceneObject& BuildNotificationDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "NotificationDialog");
  auto& dialog = root.AddComponent<NotificationDialog>();
  SceneObject& panel = AddDialogPanel(root, {620, 460}, kPanelColour, 14, kPadding);
  AddPanelLine(panel, "NotificationTitle", "STAY IN THE GAME", 32, kLine);
  AddPanelLine(panel, "NotificationText", "Allow notifications to hear when your free coins are ready.", 24,
               {560, 110});
  dialog.allowNotifications = &AddTextButton(panel, "NotificationAllow", "ALLOW", {260, 80});
  dialog.denyNotifications = &AddTextButton(panel, "NotificationDeny", "NOT NOW", {220, 70});
  return root;
}

}  // namespace

void RegisterFirstSessionDialogTemplates() {
  engine::Prefab::Register("WelcomeDialog", BuildWelcomeDialog);
  engine::Prefab::Register("TutorialPromptDialog", BuildTutorialPromptDialog);
  engine::Prefab::Register("NotificationDialog", BuildNotificationDialog);
}

}  // namespace scenes
