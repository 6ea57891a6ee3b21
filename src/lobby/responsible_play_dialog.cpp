/*
 * Runs the responsible-play dialogs, from information pages to the suspension of the player's own
 * account. Either information dialog can push SelfBanRequestDialog, whose confirm button stacks
 * ConfirmSuspendDialog on top. That last dialog suspends the account only after a typed word and
 * two checkboxes, then replaces the open dialogs with BannedPlayerDialog and asks support by email
 * as it closes. The button classes at the end open three of these dialogs directly.
 */
#include "lobby/responsible_play_dialog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/button.h"
#include "engine/input_field.h"
#include "engine/scene_object.h"
#include "engine/toggle.h"
#include "lobby/support_manager.h"
#include "lobby/terms_of_service_controller.h"
#include "platform/url_opener.h"
#include "services/web/player_suspension_manager.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

void PushSelfBanRequest() {
  DialogSystem::Push<SelfBanRequestDialog>(DialogSystem::OpenMethod::Stack, [](SelfBanRequestDialog& dialog) {
    dialog.SetPlacementName(ResponsiblePlayDialog::SelfSuspendPlacement);
  });
}

// Trims spaces, tabs and line breaks from both ends and upper-cases the rest, so " yes\n" becomes
// "YES". Blank text gives an empty string.
std::string TrimmedUpperCase(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  std::string trimmed = text.substr(first, last - first + 1);
  // The character is taken as unsigned because toupper is undefined for negative values, which
  // bytes of non-ASCII text can be.
  std::transform(trimmed.begin(), trimmed.end(), trimmed.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return trimmed;
}

// The button's placement is copied: the button may be gone when the dialog is made.
template <typename T>
void PushFromButton(const OpenDialogButton& button) {
  DialogSystem::Push<T>(DialogSystem::OpenMethod::Stack, [placement = button.placementOverride](T& dialog) {
    // An empty override leaves the dialog's own placement name untouched.
    if (!placement.empty()) dialog.SetPlacementName(placement);
  });
}

}  // namespace

// ---- ResponsiblePlayDialog

void ResponsiblePlayDialog::OnCreated() {
  AboutDialog::OnCreated();
  if (responsiblePlayInfoBtn) infoClick_ = responsiblePlayInfoBtn->onClick.Subscribe([this] { OpenResponsiblePlayInfo(); });
  if (selfSuspendBtn) suspendClick_ = selfSuspendBtn->onClick.Subscribe([] { SelfSuspendPressed(); });
}

void ResponsiblePlayDialog::OpenResponsiblePlayInfo() {
  platform::UrlOpener::Current().Open(AppConstants::Urls::ResponsiblePlay());
}

void ResponsiblePlayDialog::SelfSuspendPressed() { PushSelfBanRequest(); }

// ---- ResponsiblePlayInfoDialog

void ResponsiblePlayInfoDialog::OnCreated() {
  AboutDialog::OnCreated();
  if (responsiblePlayInfoBtn) infoClick_ = responsiblePlayInfoBtn->onClick.Subscribe([this] { OpenResponsiblePlay(); });
  if (selfSuspendBtn) suspendClick_ = selfSuspendBtn->onClick.Subscribe([] { SelfSuspendPressed(); });
}

void ResponsiblePlayInfoDialog::OpenResponsiblePlay() {
  StartRoutine(TermsOfServiceController::OpenResponsiblePlayDialog());
}

void ResponsiblePlayInfoDialog::SelfSuspendPressed() { PushSelfBanRequest(); }

// ---- SelfBanRequestDialog

void SelfBanRequestDialog::OnStarted() {
  AboutDialog::OnStarted();
  suspensionAsked_ = true;
  if (confirmSuspendBtn) confirmClick_ = confirmSuspendBtn->onClick.Subscribe([this] { OnSuspendButtonClicked(); });
}

void SelfBanRequestDialog::OnSuspendButtonClicked() {
  DialogSystem::Push<ConfirmSuspendDialog>(DialogSystem::OpenMethod::Stack);
}

// ---- ConfirmSuspendDialog

void ConfirmSuspendDialog::OnCreated() {
  Dialog::OnCreated();
  if (suspendButton) suspendClick_ = suspendButton->onClick.Subscribe([this] { OnSuspendAccountClicked(); });
  // The error starts hidden, whatever state the layout left it in.
  ShowError(false);
}

void ConfirmSuspendDialog::OnSuspendAccountClicked() {
  // A control missing from the layout counts as not confirmed, and each null test guards the call
  // after it, so an incomplete dialog can never suspend an account.
  const bool confirmed = input && TrimmedUpperCase(input->GetText()) == ConfirmationWord && firstCheckbox &&
                         firstCheckbox->IsOn() && secondCheckbox && secondCheckbox->IsOn();
  if (!confirmed) {
    // The dialog stays open with the error showing, so the player can correct the entry and press
    // again.
    ShowError(true);
    return;
  }
  PlayerSuspensionManager::SuspendAccount();
  // Set ahead of Close, because OnBeforeClose reads it to decide whether to send the email.
  suspended_ = true;
  // The others are closed before BannedPlayerDialog is pushed; in the opposite order it would be
  // closed along with them. This dialog is spared by CloseOthers and closes itself last.
  DialogSystem::CloseOthers(*this);
  DialogSystem::Push<BannedPlayerDialog>(DialogSystem::OpenMethod::Stack);
  Close();
}

void ConfirmSuspendDialog::ShowError(bool show) {
  if (errorValidation) errorValidation->SetActive(show);
}

void ConfirmSuspendDialog::OnBeforeClose() {
  Dialog::OnBeforeClose();
  // Only a confirmed suspension asks the support team; a player who backed out sends nothing.
  if (suspended_) SupportManager::SendSupportEmail(EmailBody, EmailTitle);
}

// ---- opening buttons

void OpenResponsiblePlayDialogButton::OpenDialogOfType() { PushFromButton<ResponsiblePlayDialog>(*this); }
// Skips the information pages but still leads to the confirmation step.
void OpenSelfBanDialogButton::OpenDialogOfType() { PushFromButton<SelfBanRequestDialog>(*this); }
void OpenConfirmSuspendDialogButton::OpenDialogOfType() { PushFromButton<ConfirmSuspendDialog>(*this); }
