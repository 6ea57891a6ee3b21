#pragma once

#include <vector>

#include "keno/games/four_and_eight_card_keno_display_controller.h"

// The board of the star-board titles. It opens on the merged draw board; each card quick picks
// as many spots as were last marked on it by hand; a small board's numbers open its card; the
// selection lock never greys a button; and after a paid game each winning card's hits blink in
// turn for as long as the round waits in Pick. The keno round calls the two hooks on star
// boards only.
class OmbriskDisplayController : public FourAndEightCardKenoDisplayController {
public:
  static constexpr int AmountOfFlashes = 3;
  static constexpr float TimeBetweenFlashes = 0.5f;

  // By card index; not made while a keno tutorial runs.
  std::vector<int> numberOfQuickPicksPerBoard;

  void Start() override;
  void OnPickPressed(KenoBoardValue& cell) override;
  void EraseAllPicks(bool silent) override;
  void ClearLastGame() override;
  void SetNumQuickPicks(int picks) override;
  void DisableSelection(int enabledIndex) override;
  void StartPick() override;
  engine::Routine QuickPickAllCards() override;
  engine::Routine QuickPickShownCard(Completion completion) override;

  // Card selection and the overview mini-boards go off for the draw.
  void OnDrawStateBegins();
  // Restarts the flash of the winning cards' hit badges.
  void StartWinFlashCycle();
  void StopWinFlashCycle();
  bool IsWinFlashRunning() const { return winFlashCycle.Running(); }

  void SetOverviewBoardValueButtonEvents();
  void InitialiseNumQuickPicksPerBoardArray();
  void EnableOverviewBoardValueButtonEvents(bool enabled);
  void UpdateNumberOfQuickPicksPerBoard();
  // Shows (true) or hides the badges of the card's hits on the main board.
  void EnableHitBadges(int cardIndex, bool enabled);

protected:
  // The count card index quick picks; NumQuickPicks where no count was made.
  int QuickPicksFor(int cardIndex) const;
  // With the quick-pick sound, and the count made for its place in the list.
  void QuickPickCard(KenoCard& card, int position) override;

private:
  engine::Routine FlashHitBadgesRoutine();
  // Every main-board cell shows its own mark again.
  void RestoreMarks();

  engine::RoutineHandle winFlashCycle;
};
