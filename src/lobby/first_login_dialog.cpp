/*
 * Builds the prize text, keeps it for Prize() and copies it to the label if there is one, so 500
 * reads "500 Coins".
 */
#include "lobby/first_login_dialog.h"

#include "engine/text.h"

void FirstLoginDialog::SetRewardCredits(int credits) {
  prize_ = std::to_string(credits) + " Coins";
  if (prizeText) prizeText->text = prize_;
}
