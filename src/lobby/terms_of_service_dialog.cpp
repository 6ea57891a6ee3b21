/*
 * Runs the dialogs that ask a player to accept the terms or let them read the terms again, and the
 * sign-up dialog that gives a yes or no to whoever waits for it. The terms dialogs share one
 * static open flag, raised at the start and lowered at the end of the close, after the first
 * session's follow-up. Clicks arrive through subscriptions kept in members, and the linked
 * documents open as routines started on the dialog. The sign-up dialog does not touch that flag
 * and reports only through its completion waiter.
 */
#include "lobby/terms_of_service_dialog.h"

#include <algorithm>
#include <cctype>

#include "engine/button.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/terms_of_service_controller.h"
#include "lobby/welcome_notification_controller.h"
#include "services/telemetry/track.h"
#include "services/telemetry/velkrin.h"
#include "services/web/user_data.h"
#include "shell/app_constants.h"

namespace {

// Takes unsigned char in the lambda because toupper is undefined for negative values, which a
// plain char above 127 can become.
std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// ---- TermsOfServiceDialog

void TermsOfServiceDialog::OnStarted() {
  isOpen_ = true;
  if (acceptBtn) acceptClick_ = acceptBtn->onClick.Subscribe([this] { OnAccept(); });
  // Virtual: in the alternative dialog this runs the override, which can also write the first
  // session's welcome.
  SetTOSUpdatedText();
  Velkrin::LogUserOnBoardingStep("open_terms_of_service_dialog");
}

void TermsOfServiceDialog::SetTOSUpdatedText() {
  if (!TermsOfServiceController::IsTOSCurrent() && subTitle) subTitle->text = TosHasChanged;
}

void TermsOfServiceDialog::OnAccept() {
  // Comes before Close(), so whatever the close leads to runs after the terms were accepted.
  TermsOfServiceController::AcceptTOS();
  Close();
}

void TermsOfServiceDialog::OnBeforeClose() {
  Dialog::OnBeforeClose();
  // Runs while the flag is still true, so code reached from here that asks IsOpen() still finds
  // the dialog open.
  OnTosDialogClose();
  isOpen_ = false;
}

void TermsOfServiceDialog::OnTosDialogClose() {
  // Session 1 in cohort 1 gets the welcome and then the step, session 1 in another cohort just the
  // step, and later sessions neither.
  const bool firstSession = UserData::GetSessionCount() == 1;
  if (firstSession && Track::GetUserCohort() == 1) WelcomeNotificationController::OpenWelcome();
  if (firstSession) Velkrin::LogUserOnBoardingStep("terms_of_service_dialog_on_allow");
}

void TermsOfServiceDialog::OpenPrivacyPolicy() { StartRoutine(TermsOfServiceController::OpenPrivacyPolicyDialog()); }
void TermsOfServiceDialog::OpenTermsOfService() {
  StartRoutine(TermsOfServiceController::OpenTermsAndConditionsDialog());
}
void TermsOfServiceDialog::OpenResponsiblePlay() {
  StartRoutine(TermsOfServiceController::OpenResponsiblePlayDialog());
}

// ---- AlternativeTermsOfServiceDialog

void AlternativeTermsOfServiceDialog::OnCreated() {
  TermsOfServiceDialog::OnCreated();
  if (responsiblePlayButton)
    responsiblePlayClick_ = responsiblePlayButton->onClick.Subscribe([this] { OpenResponsiblePlayDialog(); });
  if (termsOfServiceButton)
    termsClick_ = termsOfServiceButton->onClick.Subscribe([this] { OpenTermsAndConditionsDialog(); });
  if (privacyPolicyButton) privacyClick_ = privacyPolicyButton->onClick.Subscribe([this] { OpenPrivacyPolicyDialog(); });
}

// With true the player must accept, so the accept button works and the close button is hidden.
// With false the terms are only for reading: accept is disabled and the close button shows.
void AlternativeTermsOfServiceDialog::InitialiseDisplay(bool acceptButton) {
  EnableAcceptButton(acceptButton);
  // A dialog that asks for acceptance is left only by accepting.
  EnableCloseButtons(!acceptButton);
  ChangeWelcomeText();
}

void AlternativeTermsOfServiceDialog::EnableAcceptButton(bool state) {
  if (!acceptBtn) return;
  acceptBtn->interactable = state;
  // Only disabling rewrites the label. The old text is not kept, so enabling again leaves the
  // label as it is.
  if (state) return;
  if (auto* label = acceptBtn->Object().GetComponentInChildren<engine::Text>()) label->text = "ACCEPTED";
}

void AlternativeTermsOfServiceDialog::EnableCloseButtons(bool state) {
  if (closeButton) closeButton->Object().SetActive(state);
}

void AlternativeTermsOfServiceDialog::ChangeWelcomeText() {
  // The welcome wins over changed terms in the first session. In later sessions with current terms
  // the subtitle stays untouched.
  if (UserData::GetSessionCount() == 1) {
    if (subTitle) subTitle->text = "WELCOME TO THE ORIGINAL " + UpperCase(AppConstants::AppName());
  } else if (!TermsOfServiceController::IsTOSCurrent() && subTitle) {
    subTitle->text = TosHasChanged;
  }
}

void AlternativeTermsOfServiceDialog::SetTOSUpdatedText() {
  // Changed terms win here, the reverse of ChangeWelcomeText(), so call order matters: in session
  // 1 with terms not current, InitialiseDisplay() writes the welcome, this writes the notice, and
  // the later call stays.
  if (TermsOfServiceController::IsTOSCurrent() || !subTitle)
    ChangeWelcomeText();
  else
    subTitle->text = TosHasChanged;
}

void AlternativeTermsOfServiceDialog::ShowLoadingSpinner(bool state) {
  if (loadingSpinner) loadingSpinner->SetActive(state);
}

void AlternativeTermsOfServiceDialog::OpenTermsAndConditionsDialog() {
  // The first callback shows the spinner and the second hides it. Both capture this, so they may
  // run only while the dialog exists.
  StartRoutine(TermsOfServiceController::OpenTermsAndConditionsDialog([this] { ShowLoadingSpinner(true); },
                                                                      [this] { ShowLoadingSpinner(false); }));
}

void AlternativeTermsOfServiceDialog::OpenPrivacyPolicyDialog() {
  StartRoutine(TermsOfServiceController::OpenPrivacyPolicyDialog([this] { ShowLoadingSpinner(true); },
                                                                 [this] { ShowLoadingSpinner(false); }));
}

void AlternativeTermsOfServiceDialog::OpenResponsiblePlayDialog() {
  StartRoutine(TermsOfServiceController::OpenResponsiblePlayDialog([this] { ShowLoadingSpinner(true); },
                                                                   [this] { ShowLoadingSpinner(false); }));
}

// ---- SignUpTermsDialog

void SignUpTermsDialog::OnCreated() {
  Dialog::OnCreated();
  if (TermsLink) termsClick_ = TermsLink->onClick.Subscribe([this] { OpenTermsOfService(); });
  if (ConfirmButton) confirmClick_ = ConfirmButton->onClick.Subscribe([this] { OnConfirmPressed(); });
  if (CloseButton) closeClick_ = CloseButton->onClick.Subscribe([this] { OnClosePressed(); });
}

std::optional<std::string> SignUpTermsDialog::GetDisplayStringFor(FederatedUserSystem::SocialLoginProvider provider) {
  switch (provider) {
    case FederatedUserSystem::SocialLoginProvider::Apple:
      return "Apple";
    case FederatedUserSystem::SocialLoginProvider::Google:
      return "Google";
    case FederatedUserSystem::SocialLoginProvider::Facebook:
      return "Facebook";
    default:
      return std::nullopt;
  }
}

void SignUpTermsDialog::SetService(FederatedUserSystem::SocialLoginProvider provider) {
  const std::string name = GetDisplayStringFor(provider).value_or("");
  // The header template has no place for the name.
  if (Header) Header->text = HeadTemplate;
  if (Blurb) {
    std::string blurb = TextTemplate;
    // Edits a copy, so the template keeps its marker for the next call. For Google, the 3
    // characters of "{0}" become "Google". The marker must stay in the template, because replace
    // throws when find returns npos.
    blurb.replace(blurb.find("{0}"), 3, name);
    Blurb->text = blurb;
  }
}

void SignUpTermsDialog::OpenTermsOfService() { StartRoutine(TermsOfServiceController::OpenTermsAndConditionsDialog()); }

void SignUpTermsDialog::OnConfirmPressed() {
  // Answers before closing, since OnBeforeClose() fills in false where no result is set. The check
  // keeps a second press from answering twice.
  if (!CompletionWaiter->HasResult()) CompletionWaiter->SetResult(true);
  Close();
}

void SignUpTermsDialog::OnBeforeClose() {
  Dialog::OnBeforeClose();
  // A confirmation stays true through the close that follows it.
  if (!CompletionWaiter->HasResult()) CompletionWaiter->SetResult(false);
}
