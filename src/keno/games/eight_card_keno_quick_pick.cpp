/*
 * Opens and closes a row of spot-count buttons and turns a press on one of them into a quick pick
 * with that count. A press on the component's own button toggles the row through
 * SetSelectGroupEnabled, which listens to the row's buttons only while it is open. OnSelectPicks
 * hands the count to the board, closes the row and then starts the panel's quick pick. The game's
 * overview and card events set IsOverview, from which ShowFace chooses the closed face.
 */
#include "keno/games/eight_card_keno_quick_pick.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_interface.h"

void EightCardKenoQuickPick::Awake() {
  btn = Object().GetComponent<engine::Button>();
  img = Object().GetComponent<engine::Image>();
  if (btn) press_ = btn->onClick.Subscribe([this] { OnPressed(); });
}

void EightCardKenoQuickPick::OnEnable() {
  displayCard_ = KenoGame::OnDisplayCard.Subscribe([this](KenoCard* card) { OnDisplayCard(card); });
  displayOverview_ = KenoGame::OnDisplayOverview.Subscribe([this] { OnDisplayOverview(); });
}

void EightCardKenoQuickPick::OnDisable() {
  displayCard_.Reset();
  displayOverview_.Reset();
}

void EightCardKenoQuickPick::OnPressed() { SetSelectGroupEnabled(!(selectGrp && selectGrp->ActiveSelf())); }

void EightCardKenoQuickPick::SetSelectGroupEnabled(bool open) {
  if (selectGrp) selectGrp->SetActive(open);
  ShowFace();
  if (img && open) img->sprite = cancel;
  // Earlier subscriptions go before new ones are made, so opening an open row again does not
  // answer one press twice.
  spotPresses_.clear();
  if (!open) return;
  // With fewestSpots at 2, index 0 asks for 2 spots and index 3 for 5; an empty slot is skipped
  // but keeps its number.
  for (std::size_t i = 0; i < selectPickBtns.size(); ++i)
    if (selectPickBtns[i])
      spotPresses_.push_back(selectPickBtns[i]->onClick.Subscribe(
          [this, spots = static_cast<int>(i) + fewestSpots] { OnSelectPicks(spots); }));
}

void EightCardKenoQuickPick::OnSelectPicks(int spots) {
  KenoGameInterface* panel = KenoGameInterface::Instance();
  // A panel without a quick-pick button counts as usable; no panel at all does not, and the press
  // then only closes the row.
  const bool usable = panel && (!panel->quickPickBtn || panel->quickPickBtn->interactable);
  if (usable)
    if (KenoCardDisplayController* board = KenoCardDisplayController::Instance()) board->SetNumQuickPicks(spots);
  SetSelectGroupEnabled(false);
  if (usable) panel->QuickPickPressed();
}

void EightCardKenoQuickPick::ShowFace() {
  if (!img) return;
  if (selectGrp && selectGrp->ActiveSelf())
    img->sprite = cancel;
  else
    img->sprite = IsOverview ? quickPickAll : quickPickSingle;
}

void EightCardKenoQuickPick::OnDisplayOverview() {
  IsOverview = true;
  if (img) img->sprite = quickPickAll;
}

void EightCardKenoQuickPick::OnDisplayCard(KenoCard*) {
  IsOverview = false;
  if (img) img->sprite = quickPickSingle;
}
