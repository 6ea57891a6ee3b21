/*
 * Builds the welcome, tutorial prompt and notification dialogs in code and registers each builder
 * with engine::Prefab by name. A builder puts the dialog component on the root, fills a panel and
 * then stores pointers to the labels and buttons in the component's fields, which is how the
 * dialog reaches its own widgets. The two prompts share one panel layout and differ only in texts,
 * sizes and wiring. Registration has to come before the first lookup of one of these names.
 */
#include "scenes/first_session_dialog_templates.h"

#include <string>

#include "engine/button.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/notification_dialog.h"
#include "lobby/tutorial_prompt_dialog.h"
#include "lobby/welcome_dialog.h"
#include "scenes/screen_widgets.h"
#include "shell/app_constants.h"

namespace scenes {
namespace {

using engine::SceneObject;

// The width is what the padding leaves of a 620 wide panel: 620 - 30 - 30 = 560.
constexpr engine::Vector2 kLine{560, 60};
constexpr engine::RectOffset kPadding{30, 30, 24, 24};

// The message and the amount start empty and are kept in the component, so their text can be set
// later. The gift and COINS lines are fixed, so no pointer to them is kept.
SceneObject& BuildWelcomeDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "WelcomeDialog");
  auto& dialog = root.AddComponent<WelcomeDialog>();
  SceneObject& panel = AddDialogPanel(root, {620, 520}, kDialogPanelColour, 14, kPadding);
  dialog.welcomeMessage = &AddPanelLine(panel, "WelcomeMessage", "", 34, {560, 80});
  AddPanelLine(panel, "WelcomeGift", "Here are some coins to get you started:", 22, kLine);
  dialog.amountLabel = &AddPanelLine(panel, "WelcomeAmount", "", 44, {560, 90});
  AddPanelLine(panel, "WelcomeCoins", "COINS", 26, {560, 40});
  dialog.closeButton = &AddTextButton(panel, "WelcomeCollect", "COLLECT", {260, 80});
  return root;
}

// A named object's text.
struct Part {
  std::string name;
  std::string text;
};

// What a prompt's panel holds: its message, the button that takes the offer and the smaller one
// that turns it down.
struct PromptParts {
  engine::Text* message = nullptr;
  engine::Button* accept = nullptr;
  engine::Button* decline = nullptr;
};

// Builds title, message, accept button and decline button in that order. The three pointers are
// set on return, and the caller copies those it needs into its own dialog, as the two dialog types
// name their fields differently.
PromptParts AddPromptPanel(SceneObject& root, const Part& title, const Part& message, int messageSize,
                           const Part& accept, float acceptWidth, const Part& decline) {
  SceneObject& panel = AddDialogPanel(root, {620, 460}, kDialogPanelColour, 14, kPadding);
  AddPanelLine(panel, title.name, title.text, 32, kLine);
  PromptParts parts;
  parts.message = &AddPanelLine(panel, message.name, message.text, messageSize, {560, 110});
  parts.accept = &AddTextButton(panel, accept.name, accept.text, {acceptWidth, 80});
  parts.decline = &AddTextButton(panel, decline.name, decline.text, {220, 70});
  return parts;
}

SceneObject& BuildTutorialPromptDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "TutorialPromptDialog");
  auto& dialog = root.AddComponent<TutorialPromptDialog>();
  // The title is chosen when the dialog is built, while the message stays empty and is handed over
  // through tutorialMessage.
  const PromptParts parts =
      AddPromptPanel(root, {"TutorialPromptTitle", AppConstants::IsKenoApp() ? "NEW TO KENO?" : "NEW TO VIDEO POKER?"},
                     {"TutorialPromptMessage", ""}, 26,
                     {"TutorialPromptPlay", "PLAY TUTORIAL"}, 300, {"TutorialPromptSkip", "NO THANKS"});
  dialog.tutorialMessage = parts.message;
  dialog.tutorialBtn = parts.accept;
  dialog.skipBtn = parts.decline;
  return root;
}

SceneObject& BuildNotificationDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "NotificationDialog");
  auto& dialog = root.AddComponent<NotificationDialog>();
  const PromptParts parts = AddPromptPanel(
      root, {"NotificationTitle", "STAY IN THE GAME"},
      {"NotificationText", "Allow notifications to hear when your free coins are ready."}, 24,
      {"NotificationAllow", "ALLOW"}, 260, {"NotificationDeny", "NOT NOW"});
  // The message text is fixed here, so parts.message is not passed on.
  dialog.allowNotifications = parts.accept;
  dialog.denyNotifications = parts.decline;
  return root;
}

}  // namespace

void RegisterFirstSessionDialogTemplates() {
  engine::Prefab::Register("WelcomeDialog", BuildWelcomeDialog);
  engine::Prefab::Register("TutorialPromptDialog", BuildTutorialPromptDialog);
  engine::Prefab::Register("NotificationDialog", BuildNotificationDialog);
}

}  // namespace scenes
