#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/event.h"
#include "services/web/federated_user_system.h"
#include "services/web/user_data.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

// Sign-in with the web account's e-mail and password. While a sign-in runs its buttons are locked
// and it follows the coordinator's events; a success closes it a second later.
class LoginDialog : public Dialog {
public:
  // Scene data.
  engine::Button* signInBtn = nullptr;
  engine::Button* registerBtn = nullptr;
  engine::Button* forgotPasswordBtn = nullptr;
  engine::Text* statusLabel = nullptr;
  engine::InputField* emailField = nullptr;
  engine::InputField* passwordField = nullptr;

  bool listeningForLogin = false;

  void OnCreated() override;
  void OnDestroy() override;

  void SignInPressed();
  void OnLogin();
  void OnLoginFailed(const std::string& message);
  void Reset();
  void UnsubscribeLogin();
  void RegisterPressed();
  // The web account's forgot-password page (a setting of the app configuration).
  void ForgotPasswordPressed();

private:
  void SetStatus(const std::string& text);
  void LockButtons(bool locked);

  engine::Subscription signInClick_, registerClick_, forgotClick_;
  engine::Subscription stateChange_, loginFail_;
};

// Sign-up for a web account. Its handlers stay subscribed after a refusal, for a later attempt.
class RegisterDialog : public Dialog {
public:
  static constexpr std::size_t MaxPasswordLength = 20;

  // Scene data.
  engine::Button* registerBtn = nullptr;
  engine::Button* loginBtn = nullptr;
  engine::Text* statusLabel = nullptr;
  engine::InputField* emailField = nullptr;
  engine::InputField* passwordField = nullptr;
  engine::InputField* confirmPasswordField = nullptr;

  void OnCreated() override;
  void OnDestroy() override;

  // Checks the fields in order; the first failure is shown and ends the check.
  bool IsRegistrationValid();
  void RegisterPressed();
  void RegistrationSuccess();
  void RegistrationFailed(const std::string& error);
  void SetStatus(const std::string& text);
  void OnLoginButton();
  bool IsSubscribed() const { return subscribed_; }

private:
  void Unsubscribe();

  engine::Subscription registerClick_, loginClick_;
  engine::Subscription stateChange_, loginFail_;
  bool subscribed_ = false;
};

// The device holds another account than the one just signed into: the player takes the account's
// record (through the confirmation) or cancels the sign-in. Any other end of the dialog (its close
// button, a destroy, another dialog closing it) counts as a cancel, so the sign-in never waits on
// a dialog that is gone.
class AccountMergeDialog : public Dialog {
public:
  using ChosenStatsCallback = std::function<void(const UserData&, bool)>;

  // Scene data.
  engine::Text* deviceStatsLabel = nullptr;
  engine::Button* accountStatsBtn = nullptr;
  engine::Text* accountStatsLabel = nullptr;
  engine::Button* cancelSignInBtn = nullptr;

  // Given by the coordinator; LoadStats makes them answer once between them.
  ChosenStatsCallback chosenStatsCallback;
  std::function<void()> cancelLoginCallback;
  UserData deviceStats;
  UserData accountStats;

  void OnCreated() override;
  void OnBeforeClose() override;
  void OnDestroy() override;

  void LoadStats(const UserData& device, const UserData& account, ChosenStatsCallback chosen,
                 std::function<void()> cancel);
  static std::string GetStatsString(const UserData& record, bool isDevice);
  void AccountStatsPressed();
  // Offers nothing: the device's record cannot be kept.
  void DeviceStatsPressed() {}
  void OpenConfirmation(const UserData& record, bool migrated);
  void CancelSignInPressed();
  void CloseDialog();

private:
  void CancelUnlessAnswered();

  engine::Subscription accountClick_, cancelClick_;
};

// Confirms the merge dialog's choice; returning leaves the merge dialog open for another one.
class AccountMergeConfirmationDialog : public Dialog {
public:
  // Scene data.
  engine::Button* confirmBtn = nullptr;
  engine::Button* returnBtn = nullptr;

  UserData playerStats;
  AccountMergeDialog::ChosenStatsCallback completionCallback;
  bool migrated = false;

  void OnCreated() override;
  void SetTarget(const UserData& record, AccountMergeDialog::ChosenStatsCallback callback, bool migrated);
  void ConfirmPressed();

private:
  engine::Subscription confirmClick_, returnClick_;
};

// Asks the web service to delete the signed-in account.
class DeleteAccountDialog : public Dialog {
public:
  engine::Button* Accept = nullptr;  // scene data

  void OnCreated() override;
  void OnAccept();

private:
  engine::Subscription acceptClick_;
};

// The coordinator's merge question, put to the player through the merge dialog. One question at a
// time: another one while the first is unanswered is declined at once.
class AccountMergeDialogPrompt : public AccountMergePrompt {
public:
  void Ask(const UserData& device, const UserData& account, std::function<void(bool)> answer) override;

private:
  class Question;
  std::weak_ptr<Question> open_;
};
