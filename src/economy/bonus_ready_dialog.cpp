/*
 * Shows how many coins are waiting and leads the player to the purchase dialog; it pays nothing
 * itself.
 */
#include "economy/bonus_ready_dialog.h"

#include "economy/hourly_bonus_button_interface.h"
#include "economy/hourly_bonus_system.h"
#include "engine/button.h"
#include "engine/text.h"
#include "shell/dialog_system.h"

std::string BonusReadyDialog::DescriptionFor(std::int64_t amount) {
  return "Your " + HourlyBonusButtonInterface::FormatN0(amount) + " Coins are ready to collect!";
}

void BonusReadyDialog::Start() {
  // The rating bonus takes precedence when it is ready; otherwise the hourly award is shown
  // without a check that it is due.
  bonusAmount = HourlyBonusSystem::IsRateUsBonusReady() ? RateUsBonusButtonInterface::RateUsBonusAward()
                                                        : HourlyBonusButtonInterface::HourlyBonusAward();
  if (description) description->SetText(DescriptionFor(bonusAmount));
  if (collectBtn) collectClick_ = collectBtn->onClick.Subscribe([this] { CollectPressed(); });
}

void BonusReadyDialog::CollectPressed() {
  // This dialog's placement name is passed on, so the purchase dialog is told where it was opened
  // from.
  DialogSystem::OpenPurchaseDialog(PlacementName());
  Close();
}
