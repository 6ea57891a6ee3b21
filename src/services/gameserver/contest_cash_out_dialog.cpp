/*
 * Runs a cash-out from the dialog's opening to the controller's answer. OnCreated submits straight
 * away when no hands remain and otherwise asks for confirmation; OnCashOut and OnSubmissionFailed
 * then end the attempt that CashOut began. The isCashingOut flag ties them together: it blocks a
 * second press and tells OnBeforeClose that an answer is still due.
 */
#include "services/gameserver/contest_cash_out_dialog.h"

#include "engine/button.h"
#include "engine/formats.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/contest_dialogs.h"
#include "lobby/poker_game_menu.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/contest_session.h"
#include "services/gameserver/contest_widgets_controls.h"
#include "shell/dialog_system.h"

void ContestCashOutDialog::OnCreated() {
  Dialog::OnCreated();
  const ContestSession* session = ContestController::CurrentSession();
  if (!session) return;
  // Bound at once, so a retry after a failed submission works at 0 hands too.
  if (OK) okClick_ = OK->onClick.Subscribe([this] { CashOut(); });
  if (session->HandsRemaining() == 0) {
    CashOut();
    return;
  }
  if (Win) Win->text = "Total Score: <color=yellow>" + engine::Format::Number(session->TotalWin()) + "</color>";
  if (session->HandsRemaining() >= 1) {
    if (Message) {
      Message->text = "Are you sure you want to quit? You still have <color=yellow>" +
                      engine::Format::Number(session->HandsRemaining()) + "</color> hands remaining.";
    }
    if (cashOutEarlyTitle) cashOutEarlyTitle->SetEnabled(true);
  } else {
    if (Message) Message->text = "Contest complete!";
    if (closeButton) closeButton->Object().SetActive(false);
    if (cashOutEarlyTitle) cashOutEarlyTitle->SetEnabled(false);
  }
}

void ContestCashOutDialog::OnEnable() {
  cashOut_ = ContestController::OnCashOut().Subscribe([this] { OnCashOut(); });
  failed_ = ContestControls::Current().OnScoreSubmissionFailed.Subscribe([this] { OnSubmissionFailed(); });
}

void ContestCashOutDialog::OnDisable() {
  cashOut_.Reset();
  failed_.Reset();
}

void ContestCashOutDialog::CashOut() {
  if (isCashingOut) return;
  // Set before the call, because with nothing left to submit the controller raises OnCashOut
  // before it returns; set afterwards, the flag would stay on.
  isCashingOut = true;
  ContestController::CashOut();
}

void ContestCashOutDialog::OnCashOut() {
  // Cleared ahead of Close, as OnBeforeClose does not reopen the game menu while the flag is set.
  isCashingOut = false;
  Close();
  DialogSystem::CloseInstance<ContestMenuDialog>();
}

void ContestCashOutDialog::OnSubmissionFailed() {
  // A failure that arrives while this dialog has no attempt running leaves its text alone.
  if (!isCashingOut) return;
  isCashingOut = false;
  if (Message) Message->text = SubmitErrorText;
  if (closeButton) closeButton->Object().SetActive(true);
}

void ContestCashOutDialog::OnBeforeClose() {
  if (isCashingOut || ContestController::InContest()) return;
  if (PokerGameMenu* menu = PokerGameMenu::Instance()) menu->Open();
}
