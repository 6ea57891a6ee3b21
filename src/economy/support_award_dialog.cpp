/*
 * Fills in the dialog's texts, wires the accept button and closes on acceptance, either at once or
 * after the coin shower. Widgets left null are skipped.
 */
#include "economy/support_award_dialog.h"

#include "engine/button.h"
#include "engine/text.h"
#include "shell/coin_shower.h"

void SupportAwardDialog::Initialise(const std::string& messageString, const std::string& titleString) {
  SetTitle(titleString);
  SetMessage(messageString);
  if (accept) acceptClick_ = accept->onClick.Subscribe([this] { Accept(); });
}

void SupportAwardDialog::SetTitle(const std::string& text) {
  if (title) title->SetText(text);
}

void SupportAwardDialog::SetMessage(const std::string& text) {
  if (description) description->SetText(text);
}

void SupportAwardDialog::Accept() {
  // A second press while the shower plays would start it again.
  if (accepted_) return;
  accepted_ = true;
  if (!coinShower) return Close();
  CoinShower::PlayOneShot();
  // Closing is delayed by the shower's own duration, so the dialog stays open while it plays.
  Invoke("Close", CoinShower::duration(), [this] { Close(); });
}
