/*
 * Ties a click subscription to the enabled time of a contest-only object, and pushes the cash-out
 * dialog onto the stack when the button is clicked.
 */
#include "lobby/cash_out_button.h"

#include "engine/button.h"
#include "engine/scene_object.h"
#include "lobby/contest_cash_out_dialog.h"
#include "shell/dialog_system.h"

void CashOutButton::OnEnable() {
  // The base call comes first because it may hide this object.
  ContestOnly::OnEnable();
  // Hiding its own object outside a contest has already run OnDisable.
  if (!IsActiveAndEnabled()) return;
  if (auto* button = Target().GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void CashOutButton::OnDisable() {
  ContestOnly::OnDisable();
  click_.Reset();
  if (auto* button = Target().GetComponent<engine::Button>()) button->onClick.Clear();
}

void CashOutButton::OnClick() {
  DialogSystem::Push<ContestCashOutDialog>(DialogSystem::OpenMethod::Stack);
}
