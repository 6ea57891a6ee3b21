/*
 * Runs a dialog with two exclusive views, switched by buttons. Start refreshes the pay grid,
 * decides once whether the multipliers can be offered, binds the buttons to match and sends the
 * first view through ShowView, the same path the clicks take.
 */
#include "lobby/see_pays_dialog.h"

#include "engine/button.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/games/multihand/vl_bonus_controller.h"
#include "poker/games/multihand/vl_bonus_streak.h"
#include "poker/round/see_pays_controller.h"
#include "poker/round/see_pays_table.h"

void SeePaysDialog::Start() {
  if (const auto* controller = GetComponent<SeePaysController>())
    if (controller->seePaysTable) controller->seePaysTable->UpdateValues();
  const bool available = MultipliersAvailable();
  // Both clicks are bound only when there is a second view to switch to; without one the
  // multipliers button is hidden and the pay table stays up.
  if (available) {
    if (openMultipliersBtn)
      multipliersClick_ = openMultipliersBtn->onClick.Subscribe([this] { ShowView(View::Multipliers); });
    if (openSeePaysBtn) seePaysClick_ = openSeePaysBtn->onClick.Subscribe([this] { ShowView(View::Paytables); });
  }
  if (openMultipliersBtn) openMultipliersBtn->Object().SetActive(available);
  ShowView(View::Paytables);
}

void SeePaysDialog::ShowView(View view) {
  if (seePaysTable) seePaysTable->SetActive(view == View::Paytables);
  if (multipliersTable) multipliersTable->SetActive(view == View::Multipliers);
  if (title) title->text = view == View::Paytables ? "PAY TABLE" : "MULTIPLIERS";
}

bool SeePaysDialog::MultipliersAvailable() {
  return VL::VLBaseBonusController::Instance() != nullptr || VLBonusStreakController::Instance() != nullptr;
}
