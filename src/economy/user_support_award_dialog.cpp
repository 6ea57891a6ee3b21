/*
 * Takes a support code from the input field to a paid award. A text of the right length enables
 * the submit button, CodeSubmitted passes the code to UserSupportAwardManager, and the answer
 * returns through a callback to OnAnswer, which shows a refusal or pays and closes. The time-out
 * belongs to the manager and is asked for again on opening, typing, submitting and answering.
 */
#include "economy/user_support_award_dialog.h"

#include <algorithm>
#include <cctype>

#include "economy/award_messages.h"
#include "economy/credit_manager.h"
#include "economy/daily_bonus_system.h"
#include "economy/vip_manager.h"
#include "engine/button.h"
#include "engine/input_field.h"
#include "engine/parse_number.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "services/web/connection.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"

namespace {

UserSupportAwardDialog::VipPointsSetter& VipSetter() {
  // Empty until a setter is given; ApplyAward then falls back to VIPManager.
  static UserSupportAwardDialog::VipPointsSetter setter;
  return setter;
}

// A missing or unreadable number becomes 0, which ApplyAward takes as nothing to pay.
std::int32_t ParsedOrZero(const std::string& text) { return engine::ParseNumber<std::int32_t>(text).value_or(0); }

std::string UpperCase(std::string text) {
  // The parameter is unsigned because toupper is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

void UserSupportAwardDialog::SetVipPointsSetter(VipPointsSetter setter) { VipSetter() = std::move(setter); }

bool UserSupportAwardDialog::IsTimedOut() {
  auto* manager = UserSupportAwardManager::Instance();
  return manager && manager->IsUserTimedOut();
}

void UserSupportAwardDialog::OnCreated() {
  Dialog::OnCreated();
  if (submitButton) submitClick_ = submitButton->onClick.Subscribe([this] { CodeSubmitted(); });
  SetSubmitInteractable(false);
  // Hidden before the time-out check below, since ShowValidation switches the text on again.
  if (validationText) validationText->Object().SetActive(false);
  if (inputField)
    inputChange_ = inputField->onValueChanged.Subscribe([this](const std::string& text) { CheckInputLength(text); });
  if (IsTimedOut()) ShowValidation(UserSupportAwardManager::TIMEOUT_MESSAGE);
}

void UserSupportAwardDialog::CheckInputLength(const std::string& text) {
  if (IsTimedOut()) return HandleTimeout();
  SetSubmitInteractable(text.size() == CodeLength);
}

void UserSupportAwardDialog::CodeSubmitted() {
  // The connection is checked before the manager is called, so a press while offline uses up no
  // attempt.
  if (!Connection::IsConnected()) return ShowValidation("Please connect to the internet!");
  if (IsTimedOut()) return HandleTimeout();
  auto* manager = UserSupportAwardManager::Instance();
  if (!manager) return ShowValidation("Request failed, please try again later");
  // Disabled before the call, because the manager can refuse from within it and OnAnswer then
  // decides the button's state.
  SetSubmitInteractable(false);
  const std::string code = UpperCase(inputField ? inputField->GetText() : std::string());
  // The dialog may be gone when the answer arrives, so the callback tests this weak handle before
  // it uses the dialog. ApplyAward is static and can pay without one.
  engine::Weak<engine::Component> self = Handle();
  manager->CheckSupportCode(code, [this, self](const UserSupportAwardResponse& response) {
    if (self.Get()) OnAnswer(response);
    else if (response.success) ApplyAward(response);  // closed meanwhile: still paid
  });
}

void UserSupportAwardDialog::OnAnswer(const UserSupportAwardResponse& response) {
  // A successful answer is still paid when a time-out is running.
  if (IsTimedOut() && !response.success) return HandleTimeout();
  if (!response.success) {
    ShowValidation(response.msg);
    SetSubmitInteractable(!IsTimedOut());
    return;
  }
  ApplyAward(response);
  AwardMessages::Show("Offer Claimed!", response.msg);
  Close();
}

void UserSupportAwardDialog::ApplyAward(const UserSupportAwardResponse& response) {
  const std::int32_t coins = ParsedOrZero(response.coins);
  const std::int32_t streak = ParsedOrZero(response.streak);
  const std::int32_t vip = ParsedOrZero(response.vip);
  engine::StoredSettings::Transaction transaction;
  if (coins > 0) CreditManager::AddCoins(coins);
  // A zero or negative value leaves the current streak as it is, and the same holds for the VIP
  // points below.
  if (streak > 0) {
    DailyBonusSystem::SetDailyStreak(streak);
    DailyBonusSystem::SaveDailyStreak();
  }
  if (vip > 0) {
    if (VipSetter()) {
      VipSetter()(vip);
    } else {
      VIPManager::SetPoints(vip);
    }
  }
}

bool UserSupportAwardDialog::SubmitInteractable() const { return submitInteractable_; }

void UserSupportAwardDialog::HandleTimeout() {
  ShowValidation(UserSupportAwardManager::TIMEOUT_MESSAGE);
  SetSubmitInteractable(false);
}

void UserSupportAwardDialog::ShowValidation(const std::string& message) {
  // Kept even when there is no text widget, so ValidationMessage can still report it.
  validation_ = message;
  if (!validationText) return;
  validationText->SetText(message);
  validationText->Object().SetActive(true);
}

void UserSupportAwardDialog::SetSubmitInteractable(bool interactable) {
  submitInteractable_ = interactable;
  if (submitButton) submitButton->interactable = interactable;
}

void OpenUserSupportAwardDialogButton::OpenDialogOfType() {
  DialogSystem::Push<UserSupportAwardDialog>(
      DialogSystem::OpenMethod::Stack, [this](UserSupportAwardDialog& dialog) { SetPlacementOverride(dialog); });
}
