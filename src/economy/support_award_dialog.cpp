#include "economy/support_award_dialog.h"

#include "economy/credit_manager.h"
#include "engine/button.h"
#include "engine/text.h"
#include "shell/coin_shower.h"

void SupportAwardDialog::Initialise(std::int64_t amount, const std::string& messageString,
                                    const std::string& titleString) {
  SetTitle(titleString);
  SetMessage(messageString);
  if (accept) acceptClick_ = accept->onClick.Subscribe([this, amount] { Accept(amount); });
}

void SupportAwardDialog::SetTitle(const std::string& text) {
  if (title) title->SetText(text);
}

void SupportAwardDialog::SetMessage(const std::string& text) {
  if (description) description->SetText(text);
}

void SupportAwardDialog::Accept(std::int64_t amount) {
  // A second press while the shower plays would pay again.
  if (accepted_) return;
  accepted_ = true;
  CreditManager::AddCoins(amount);
  if (!coinShower) return Close();
  CoinShower::PlayOneShot();
  Invoke("Close", CoinShower::duration(), [this] { Close(); });
}
