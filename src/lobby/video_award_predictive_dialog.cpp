/*
 * Fills in the coin line of the predictive video award dialog.
 */
#include "lobby/video_award_predictive_dialog.h"

#include <string>

#include "engine/text.h"

void VideoAwardPredictiveDialog::Init(std::int32_t coins) {
  if (coinsLabel) coinsLabel->SetText(std::to_string(coins) + " Coins");
}
