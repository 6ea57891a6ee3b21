#pragma once

#include <vector>

#include "engine/button.h"
#include "keno/engine/keno_card_display_controller.h"

// A board for several cards: one selection button per card, a selection lock, and the merged
// board that shows every card's spots at once (a spot on two or more cards takes the shared
// draw style's badge). Presses on the merged board leave the cards alone.
class MergedKenoCardDisplayController : public KenoCardDisplayController {
public:
  bool SelectionLocked = false;
  KenoBoardValueBadgeStyles* drawBoardStyle = nullptr;
  std::vector<engine::Button*> boardSelectionBtns;

  // The board display when it is a merged one (or derives from it).
  static MergedKenoCardDisplayController* Instance() {
    return dynamic_cast<MergedKenoCardDisplayController*>(KenoCardDisplayController::Instance());
  }

  void Start() override;
  void OnPicked(KenoBoardValue& cell, bool silent) override;
  engine::Routine QuickPick(Completion completion) override;
  void OnStartGame() override;
  // Only button enabledIndex stays usable (-1: none); locks the selection.
  virtual void DisableSelection(int enabledIndex);
  virtual void EnableSelection(bool state);
  virtual void StartPick() { EnableSelection(true); }
  virtual void DisplayMergedBoard();
  // Instant: every card with a bet, no sound, no wait, no completion.
  virtual void QuickPickAll();
  virtual void LoadDrawState();

  void ShowInitialBoard() { LoadDrawState(); }
  void ValidatePickState() { IsPickingEnabled = CurrentDisplayState == DisplayState::Single; }

protected:
  int ActiveCardIndex() const { return ActiveCard ? ActiveCard->Index : -1; }
  engine::Routine MergedQuickPick(Completion completion);

private:
  std::vector<engine::Subscription> selection_;
};
