/*
 * Fills a legal text dialog when it starts. The routine shows the text kept for the dialog class
 * if there is one; otherwise it clears the display, turns on the spinner and waits for the fetch
 * to report back. The concrete dialogs differ only in which text they request.
 */
#include "lobby/legal_text_dialog.h"

#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/terms_of_service_controller.h"
#include "platform/device_info.h"

void LegalTextDialog::Start() {
  // Markup in a fetched text is shown as written, never interpreted.
  if (display) display->supportRichText = false;
  StartRoutine(ShowText());
}

engine::Routine LegalTextDialog::ShowText() {
  // Tested before the cache, so offline the designed text stays even if a fetched one is kept.
  if (!platform::DeviceInfo::IsNetworkReachable()) co_return;
  if (const std::optional<std::string>& cached = Cache()) {
    Show(*cached);
    co_return;
  }
  if (display) display->SetText("");
  if (loadingSpinner) loadingSpinner->SetActive(true);
  engine::Routine fetch = Fetch([this](const std::string& text, bool fetched) {
    if (fetched) Cache() = text;
    Show(text);
  });
  co_await std::move(fetch);
}

void LegalTextDialog::Show(const std::string& text) {
  if (display) display->SetText(text);
  // Reached with an error text too, so the spinner stops whether the fetch succeeded or failed.
  if (loadingSpinner) loadingSpinner->SetActive(false);
}

engine::Routine TermsAndConditionsDialog::Fetch(std::function<void(const std::string&, bool)> done) {
  return TermsOfServiceController::GetTermsAndConditionsText(std::move(done));
}

engine::Routine PrivacyPolicyDialog::Fetch(std::function<void(const std::string&, bool)> done) {
  return TermsOfServiceController::GetPrivacyPolicyText(std::move(done));
}

engine::Routine CCPADialog::Fetch(std::function<void(const std::string&, bool)> done) {
  return TermsOfServiceController::GetCCPAText(std::move(done));
}
