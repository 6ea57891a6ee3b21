/*
 * Drives the sign-in, sign-up, merge and deletion dialogs on top of FederatedUserSystem and
 * DialogSystem. The login and register dialogs subscribe to the coordinator's events before
 * starting a sign-in and take its result from them. For a merge, the prompt shares one Question
 * with the callbacks of the merge dialog, and the player's choice travels back through the
 * confirmation dialog to the coordinator. Closing or destroying the merge dialog sends a cancel
 * along the same path, so the order of answering and closing matters.
 */
#include "services/web/account_dialogs.h"

#include <utility>

#include "engine/button.h"
#include "engine/input_field.h"
#include "engine/rich_text.h"
#include "engine/text.h"
#include "platform/url_opener.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"
#include "shell/input_validation.h"
#include "shell/log_manager.h"

namespace {

constexpr float kCloseDelaySeconds = 1.0f;

void PlayClick() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

// A field missing from the scene reads as empty, so the dialogs report it like one left blank.
std::string FieldText(const engine::InputField* field) { return field ? field->GetText() : std::string{}; }

void SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

}  // namespace

// The coordinator's answer to one merge question. Whoever drops the last hold on it without an
// answer (a push that was never shown, a dialog torn down) cancels the sign-in rather than leave
// it waiting.
class AccountMergeDialogPrompt::Question {
public:
  explicit Question(std::function<void(bool)> answer) : answer_(std::move(answer)) {}
  // A copy would hold a callback of its own, and the first copy destroyed would cancel a question
  // that is still being asked.
  Question(const Question&) = delete;
  Question& operator=(const Question&) = delete;
  ~Question() { Answer(false); }

  void Answer(bool takeAccount) {
    // The callback is taken out before it runs, so a second answer, one made from inside the
    // callback or the one from the destructor finds nothing to call.
    if (auto answer = std::exchange(answer_, {})) answer(takeAccount);
  }
  bool IsOpen() const { return static_cast<bool>(answer_); }

private:
  std::function<void(bool)> answer_;
};

// ---- LoginDialog

void LoginDialog::OnCreated() {
  Dialog::OnCreated();
  if (signInBtn) signInClick_ = signInBtn->onClick.Subscribe([this] { SignInPressed(); });
  if (registerBtn) registerClick_ = registerBtn->onClick.Subscribe([this] { RegisterPressed(); });
  if (forgotPasswordBtn) forgotClick_ = forgotPasswordBtn->onClick.Subscribe([this] { ForgotPasswordPressed(); });
  SetStatus("");
}

void LoginDialog::OnDestroy() {
  if (listeningForLogin) UnsubscribeLogin();
  Dialog::OnDestroy();
}

// Both fields are checked before anything is locked or subscribed, so a refused press leaves the
// dialog ready for another try.
void LoginDialog::SignInPressed() {
  const std::string email = FieldText(emailField);
  const std::string password = FieldText(passwordField);
  if (email.empty()) {
    SetStatus("Please enter an email");
    return;
  }
  if (password.empty()) {
    SetStatus("Please enter a password");
    return;
  }
  SetStatus("Signing in");
  // Locking has to come before the sign-in: a failure inside the call unlocks the buttons through
  // Reset, and a later lock would leave them stuck.
  LockButtons(true);
  stateChange_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { OnLogin(); });
  loginFail_ = FederatedUserSystem::OnLoginFail().Subscribe([this](const std::string& message) { OnLoginFailed(message); });
  // Set before the sign-in starts: a sign-in that fails at once answers within the call.
  listeningForLogin = true;
  FederatedUserSystem::EmailSignIn(email, password, false);
  PlayClick();
}

void LoginDialog::OnLogin() {
  // The event carries no result, so the state is read back from the coordinator. A change that
  // leaves nobody signed in is ignored and the dialog goes on listening.
  if (!FederatedUserSystem::IsSignedIn()) return;
  // Listening ends before the delayed close, so another state change within that second cannot
  // schedule a second one. The buttons stay locked meanwhile.
  UnsubscribeLogin();
  SetStatus("Signed in successfully");
  Invoke("Close", kCloseDelaySeconds, [this] { Close(); });
}

void LoginDialog::OnLoginFailed(const std::string& message) {
  UnsubscribeLogin();
  // Reset also blanks the status, so the message has to be set after it.
  Reset();
  SetStatus(message);
}

void LoginDialog::Reset() {
  LockButtons(false);
  SetStatus("");
}

void LoginDialog::UnsubscribeLogin() {
  listeningForLogin = false;
  stateChange_.Reset();
  loginFail_.Reset();
}

void LoginDialog::RegisterPressed() {
  DialogSystem::Push<RegisterDialog>(DialogSystem::OpenMethod::Stack);
  Close();
}

void LoginDialog::ForgotPasswordPressed() { platform::UrlOpener::Current().Open(AppConstants::ForgotPasswordUrl()); }

void LoginDialog::SetStatus(const std::string& text) {
  if (statusLabel) statusLabel->text = text;
}

// The forgot-password button is not included and stays usable while a sign-in runs.
void LoginDialog::LockButtons(bool locked) {
  SetInteractable(signInBtn, !locked);
  SetInteractable(closeButton, !locked);
  SetInteractable(registerBtn, !locked);
}

// ---- RegisterDialog

void RegisterDialog::OnCreated() {
  Dialog::OnCreated();
  if (registerBtn) registerClick_ = registerBtn->onClick.Subscribe([this] { RegisterPressed(); });
  if (loginBtn) loginClick_ = loginBtn->onClick.Subscribe([this] { OnLoginButton(); });
  SetStatus("");
}

void RegisterDialog::OnDestroy() {
  if (subscribed_) Unsubscribe();
  Dialog::OnDestroy();
}

bool RegisterDialog::IsRegistrationValid() {
  const std::string password = FieldText(passwordField);
  if (!InputValidation::IsValidEmail(FieldText(emailField))) {
    SetStatus("Please enter a valid email address");
    return false;
  }
  if (password.empty()) {
    SetStatus("Please enter a password");
    return false;
  }
  // The limit counts decoded characters, not bytes: twenty "é" take 40 bytes in UTF-8 and still
  // pass, while a twenty-first is refused.
  if (engine::DecodeUtf8(password).size() > MaxPasswordLength) {
    SetStatus("Passwords must be no more than 20 characters");
    return false;
  }
  if (password != FieldText(confirmPasswordField)) {
    SetStatus("Passwords do not match");
    return false;
  }
  return true;
}

void RegisterDialog::RegisterPressed() {
  if (!IsRegistrationValid()) return;
  SetInteractable(registerBtn, false);
  SetInteractable(closeButton, false);
  // A retry after a refusal finds the handlers still in place and goes straight to the sign-in.
  if (!subscribed_) {
    stateChange_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { RegistrationSuccess(); });
    loginFail_ =
        FederatedUserSystem::OnLoginFail().Subscribe([this](const std::string& error) { RegistrationFailed(error); });
    // Set before the sign-in, which may answer within the call. RegistrationSuccess clears the
    // flag, and setting it afterwards would leave it true with no subscriptions behind it.
    subscribed_ = true;
  }
  // The last argument marks this as a sign-up; LoginDialog passes false.
  FederatedUserSystem::EmailSignIn(FieldText(emailField), FieldText(passwordField), true);
}

void RegisterDialog::RegistrationSuccess() {
  if (!FederatedUserSystem::IsSignedIn()) return;
  Unsubscribe();
  SetStatus("Sign up successful");
  // A login dialog still open underneath goes at once, while this one stays for the delay to show
  // its status.
  DialogSystem::CloseInstance<LoginDialog>();
  Invoke("Close", kCloseDelaySeconds, [this] { Close(); });
}

void RegisterDialog::RegistrationFailed(const std::string& error) {
  // "email" and "nickname" name the field that was refused and get a readable text. Other errors
  // are shown as they arrive. The handlers stay subscribed and both buttons come back for the next
  // attempt.
  if (error == "email")
    SetStatus("This email has already been registered");
  else if (error == "nickname")
    SetStatus("This nickname is already in use");
  else
    SetStatus(error);
  SetInteractable(closeButton, true);
  SetInteractable(registerBtn, true);
}

void RegisterDialog::SetStatus(const std::string& text) {
  if (statusLabel) statusLabel->text = text;
}

void RegisterDialog::OnLoginButton() {
  DialogSystem::Push<LoginDialog>(DialogSystem::OpenMethod::Stack);
  Close();
}

void RegisterDialog::Unsubscribe() {
  subscribed_ = false;
  stateChange_.Reset();
  loginFail_.Reset();
}

// ---- AccountMergeDialog

void AccountMergeDialog::OnCreated() {
  Dialog::OnCreated();
  if (accountStatsBtn) accountClick_ = accountStatsBtn->onClick.Subscribe([this] { AccountStatsPressed(); });
  if (cancelSignInBtn) cancelClick_ = cancelSignInBtn->onClick.Subscribe([this] { CancelSignInPressed(); });
}

void AccountMergeDialog::OnBeforeClose() {
  Dialog::OnBeforeClose();
  CancelUnlessAnswered();
}

// Covers a dialog destroyed without being closed. After a normal close the cancel has already been
// used up and this call does nothing.
void AccountMergeDialog::OnDestroy() {
  CancelUnlessAnswered();
  Dialog::OnDestroy();
}

void AccountMergeDialog::LoadStats(const UserData& device, const UserData& account, ChosenStatsCallback chosen,
                                   std::function<void()> cancel) {
  deviceStats = device;
  accountStats = account;
  if (deviceStatsLabel) deviceStatsLabel->text = GetStatsString(device, true);
  if (accountStatsLabel) accountStatsLabel->text = GetStatsString(account, false);
  // The first answer stands: a confirmation, a cancel or the dialog's own end.
  auto answered = std::make_shared<bool>(false);
  // The flag is shared through a pointer because OpenConfirmation copies this callback into
  // another dialog. A bool captured by value would exist once per copy, and a cancel could then
  // follow a confirmation.
  chosenStatsCallback = [answered, chosen = std::move(chosen)](const UserData& record, bool migrated) {
    // The flag is set before the callback runs, so a close triggered from inside it cannot send a
    // cancel as well.
    if (std::exchange(*answered, true)) return;
    if (chosen) chosen(record, migrated);
  };
  cancelLoginCallback = [answered, cancel = std::move(cancel)] {
    if (std::exchange(*answered, true)) return;
    if (cancel) cancel();
  };
}

// The text is markup for the label. Only the heading differs between the two records, and numbers
// carry no separators, so 4000 credits read "4000".
std::string AccountMergeDialog::GetStatsString(const UserData& record, bool isDevice) {
  return std::string("<b>") + (isDevice ? "Current" : "Account") + " Stats</b>\n" +
         "<size=34><i>Credits: </i>" + std::to_string(record.credits) + "\n" +
         "<i>Level: </i>" + std::to_string(record.level) + "\n" + "<i>XP: </i>" + std::to_string(record.xp);
}

void AccountMergeDialog::AccountStatsPressed() { OpenConfirmation(accountStats, false); }

void AccountMergeDialog::OpenConfirmation(const UserData& record, bool migrated) {
  DialogSystem::Push<AccountMergeConfirmationDialog>(
      DialogSystem::OpenMethod::Stack,
      [record, migrated, callback = chosenStatsCallback](AccountMergeConfirmationDialog& dialog) {
        dialog.SetTarget(record, callback, migrated);
      });
}

void AccountMergeDialog::CancelSignInPressed() {
  // Cancels directly; the cancel that closing sends later finds the flag set and is dropped.
  if (cancelLoginCallback) cancelLoginCallback();
  DialogSystem::CloseInstance<LoginDialog>();
  Close();
}

void AccountMergeDialog::CloseDialog() { Close(); }

// The test for an earlier answer sits in the callback LoadStats built, not here. Before LoadStats
// has run the callback is empty and nothing is sent.
void AccountMergeDialog::CancelUnlessAnswered() {
  if (cancelLoginCallback) cancelLoginCallback();
}

// ---- AccountMergeConfirmationDialog

void AccountMergeConfirmationDialog::OnCreated() {
  Dialog::OnCreated();
  if (confirmBtn) confirmClick_ = confirmBtn->onClick.Subscribe([this] { ConfirmPressed(); });
  if (returnBtn) returnClick_ = returnBtn->onClick.Subscribe([this] { Close(); });
}

void AccountMergeConfirmationDialog::SetTarget(const UserData& record, AccountMergeDialog::ChosenStatsCallback callback,
                                               bool migratedRecord) {
  playerStats = record;
  completionCallback = std::move(callback);
  migrated = migratedRecord;
}

void AccountMergeConfirmationDialog::ConfirmPressed() {
  PlayClick();
  // The answer must go out before the merge dialog is closed. Closing it sends a cancel, and since
  // the first answer stands, the other order would cancel the sign-in the player just confirmed.
  if (completionCallback) completionCallback(playerStats, migrated);
  DialogSystem::CloseInstance<AccountMergeDialog>();
  Close();
}

// ---- DeleteAccountDialog

void DeleteAccountDialog::OnCreated() {
  Dialog::OnCreated();
  if (Accept) acceptClick_ = Accept->onClick.Subscribe([this] { OnAccept(); });
}

void DeleteAccountDialog::OnAccept() {
  // The dialog closes without waiting for an outcome.
  FederatedUserSystem::InitiateAccountDeletion();
  Close();
}

// ---- AccountMergeDialogPrompt

void AccountMergeDialogPrompt::Ask(const UserData& device, const UserData& account, std::function<void(bool)> answer) {
  // An answered question can live on while a dialog's callbacks still hold it, so being alive is
  // not enough: only an unanswered one blocks the next.
  if (const auto open = open_.lock(); open && open->IsOpen()) {
    answer(false);
    return;
  }
  if (!DialogSystem::Instance()) {
    LogManager::LogError("Account merge: no dialog system to ask with; the sign-in is cancelled");
    answer(false);
    return;
  }
  auto question = std::make_shared<Question>(std::move(answer));
  // Only a weak reference is kept. A strong one would hold the question alive after its dialog is
  // gone, and the cancel in its destructor would not run.
  open_ = question;
  DialogSystem::Push<AccountMergeDialog>(
      DialogSystem::OpenMethod::Stack, [question, device, account](AccountMergeDialog& dialog) {
        // Both callbacks hold the question, which keeps it alive as long as the dialog keeps them.
        // The chosen record is ignored because the answer is only whether to take the account.
        dialog.LoadStats(
            device, account, [question](const UserData&, bool) { question->Answer(true); },
            [question] { question->Answer(false); });
      });
}
