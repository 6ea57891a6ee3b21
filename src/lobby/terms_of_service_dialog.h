#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/event.h"
#include "services/gameserver/typed_enumerator_callback.h"
#include "services/web/federated_user_system.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The terms of service with an accept button. Other parts of the lobby wait while one is open.
class TermsOfServiceDialog : public Dialog {
public:
  static constexpr const char* TosHasChanged = "Our Privacy Policy and Terms of Service Have Changed.";

  engine::Button* acceptBtn = nullptr;  // scene data
  engine::Text* subTitle = nullptr;     // scene data; may be none

  // True from a terms dialog's start until its close clean-up.
  static bool IsOpen() { return isOpen_; }

  void Start() override { OnStarted(); }
  virtual void OnStarted();
  virtual void SetTOSUpdatedText();
  void OnAccept();
  void OnBeforeClose() override;
  // Every close of a terms dialog: the first session's welcome, then the onboarding step.
  static void OnTosDialogClose();

  void OpenPrivacyPolicy();
  void OpenTermsOfService();
  void OpenResponsiblePlay();

  static void ResetForTests() { isOpen_ = false; }

private:
  engine::Subscription acceptClick_;
  static inline bool isOpen_ = false;
};

// The terms dialog with links, a welcome or changed-terms line and, when it asks for acceptance,
// no way out but accepting.
class AlternativeTermsOfServiceDialog : public TermsOfServiceDialog {
public:
  engine::Button* responsiblePlayButton = nullptr;  // scene data; may be none
  engine::Button* termsOfServiceButton = nullptr;   // scene data; may be none
  engine::Button* privacyPolicyButton = nullptr;    // scene data; may be none
  engine::SceneObject* loadingSpinner = nullptr;    // scene data; may be none

  void OnCreated() override;
  void SetTOSUpdatedText() override;
  void InitialiseDisplay(bool acceptButton);
  void EnableAcceptButton(bool state);
  void EnableCloseButtons(bool state);
  void ChangeWelcomeText();
  void ShowLoadingSpinner(bool state);
  void OpenTermsAndConditionsDialog();
  void OpenPrivacyPolicyDialog();
  void OpenResponsiblePlayDialog();

private:
  engine::Subscription responsiblePlayClick_, termsClick_, privacyClick_;
};

// Offered when a social sign-in creates a web account: confirm answers the waiter true, any close
// without it false. The first answer stands.
class SignUpTermsDialog : public Dialog {
public:
  static constexpr const char* HeadTemplate = "Terms";
  static constexpr const char* TextTemplate =
      "SIGN IN - This will connect your {0} account and create a free Cardavel account. By logging in you agree to "
      "the";

  engine::Text* Header = nullptr;  // scene data; may be none
  engine::Text* Blurb = nullptr;   // scene data; may be none
  engine::Button* TermsLink = nullptr;
  engine::Button* ConfirmButton = nullptr;
  engine::Button* CloseButton = nullptr;
  const std::shared_ptr<Contest::TypedEnumeratorCallback<bool>> CompletionWaiter =
      std::make_shared<Contest::TypedEnumeratorCallback<bool>>();

  void OnCreated() override;
  void SetService(FederatedUserSystem::SocialLoginProvider provider);
  static std::optional<std::string> GetDisplayStringFor(FederatedUserSystem::SocialLoginProvider provider);
  void OpenTermsOfService();
  void OnConfirmPressed();
  void OnBeforeClose() override;

private:
  engine::Subscription termsClick_, confirmClick_, closeClick_;
};
