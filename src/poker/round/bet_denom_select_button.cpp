/*
 * Passes a press to the chooser with this button's amount; without a chooser the press does
 * nothing.
 */
#include "poker/round/bet_denom_select_button.h"

#include "engine/button.h"
#include "poker/round/bet_denom_select_dialog.h"

void BetDenomSelectButton::Start() {
  if (auto* button = GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe([this] { OnPress(); });
}

void BetDenomSelectButton::OnPress() {
  if (betDenomSelectDialog) betDenomSelectDialog->SetBet(bet);
}
