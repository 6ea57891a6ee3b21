#pragma once

#include <memory>

#include "engine/event.h"
#include "services/web/about_dialog.h"
#include "shell/dialog.h"
#include "shell/dialog_buttons.h"

namespace engine {
class Button;
class InputField;
class SceneObject;
class Toggle;
}  // namespace engine

// Responsible play: a link to the web page and the way to suspend oneself.
class ResponsiblePlayDialog : public AboutDialog {
public:
  // The placement the self-suspension request dialog reports when opened from here.
  static constexpr const char* SelfSuspendPlacement = "responsible_play";

  engine::Button* responsiblePlayInfoBtn = nullptr;  // scene data; may be none
  engine::Button* selfSuspendBtn = nullptr;          // scene data; may be none

  void OnCreated() override;
  void OpenResponsiblePlayInfo();
  static void SelfSuspendPressed();

private:
  engine::Subscription infoClick_, suspendClick_;
};

// The same two buttons; its first leads to the responsible-play dialog.
class ResponsiblePlayInfoDialog : public AboutDialog {
public:
  engine::Button* responsiblePlayInfoBtn = nullptr;  // scene data; may be none
  engine::Button* selfSuspendBtn = nullptr;          // scene data; may be none

  void OnCreated() override;
  void OpenResponsiblePlay();
  static void SelfSuspendPressed();

private:
  engine::Subscription infoClick_, suspendClick_;
};

// Explains self-suspension and leads to its confirmation.
class SelfBanRequestDialog : public AboutDialog {
public:
  engine::Button* confirmSuspendBtn = nullptr;  // scene data; may be none

  void OnStarted() override;
  void OnSuspendButtonClicked();
  // Whether the player has opened this request in this session: only then is a direct way to the
  // confirmation offered.
  static bool SuspensionAsked() { return suspensionAsked_; }
  static void ResetForTests() { suspensionAsked_ = false; }

private:
  static inline bool suspensionAsked_ = false;
  engine::Subscription confirmClick_;
};

// The player types the word and ticks both boxes to suspend their own account on this device;
// every other dialog then gives way to the suspended-player dialog and a pre-filled support
// e-mail asks the support team to suspend the account.
class ConfirmSuspendDialog : public Dialog {
public:
  static constexpr const char* ConfirmationWord = "SUSPEND";
  static constexpr const char* EmailBody = "Please Suspend My Account";
  static constexpr const char* EmailTitle = "Self Suspend Request";

  engine::InputField* input = nullptr;            // scene data
  engine::Button* suspendButton = nullptr;        // scene data
  engine::SceneObject* errorValidation = nullptr;  // scene data; may be none
  engine::Toggle* firstCheckbox = nullptr;        // scene data
  engine::Toggle* secondCheckbox = nullptr;       // scene data

  void OnCreated() override;
  void OnSuspendAccountClicked();
  void ShowError(bool show);
  void OnBeforeClose() override;

private:
  engine::Subscription suspendClick_;
  bool suspended_ = false;
};

class OpenResponsiblePlayDialogButton : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<OpenResponsiblePlayDialogButton>(); }
};

class OpenSelfBanDialogButton : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<OpenSelfBanDialogButton>(); }
};

class OpenConfirmSuspendDialogButton : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<OpenConfirmSuspendDialogButton>(); }
};
