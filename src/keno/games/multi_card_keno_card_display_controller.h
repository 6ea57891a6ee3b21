#pragma once

#include <vector>

#include "engine/event.h"
#include "engine/routine.h"
#include "keno/engine/merged_keno_card_display_controller.h"

namespace engine {
class Image;
}
class MultiCardKenoCardButton;

// The shared board of the multi-card screen: the merged view of every card (also through the
// draw) or one card on its own, framed in its colour. Erase and quick pick on the merged view go
// card by card; after a winning round the winning cards are shown in turn until the player acts.
class MultiCardKenoCardDisplayController : public MergedKenoCardDisplayController {
public:
  static constexpr int AmountOfFlashes = 4;

  // Scene data.
  float QuickPickTimeBetweenCards = 0.2f;
  float TimeBetweenWinDisplays = 0.3f;
  engine::Image* border = nullptr;
  // Filled at the start from the selection buttons, by card index.
  std::vector<MultiCardKenoCardButton*> cardButtons;

  static MultiCardKenoCardDisplayController* Instance() {
    return dynamic_cast<MultiCardKenoCardDisplayController*>(KenoCardDisplayController::Instance());
  }

  bool CyclingWinnings() const { return cyclingWinnings_; }

  // Single-card quick picks mark every spot at once.
  float QuickPickSpeed() const override { return 0.0f; }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LoadSingleCardState(KenoCard* card) override;
  void OnCardSelected(int index) override;
  // On the merged view: every card with a bet, one each QuickPickTimeBetweenCards.
  void EraseAllPicks(bool silent) override;
  engine::Routine QuickPick(Completion completion) override;
  void DisplayMergedBoard() override;
  void LoadDrawState() override;
  virtual engine::Routine QuickPickAllCards();

  // Nothing while autoplay is on.
  void StartCyclingWinCards();
  // Winning cards' overview rows go back to their colour by bet; cells stay until the next load.
  void StopCyclingWinCards();
  void SetBoardValuesWinFlashCycleStates(const KenoCard& card, bool flash, bool useExistingStyle);
  void FlashCard(int index);
  void ShowAllCards(bool state);

private:
  engine::Routine EraseAll();
  engine::Routine CycleWinCards();
  engine::Routine FlashWinningCard(const KenoCard& card);
  void ResetWinningRows() const;
  bool AnyCardWins() const;

  engine::RoutineHandle cycleWinsRoutine_;
  bool cyclingWinnings_ = false;
  std::vector<engine::Subscription> subscriptions_;
};
