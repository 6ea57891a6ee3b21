#pragma once

#include <vector>

#include "engine/button.h"
#include "engine/event.h"
#include "keno/engine/merged_keno_card_display_controller.h"

// Adds pages of four small card boards, stepped through by the overview button (page 0, 1, ...,
// the last, then the merged board, then page 0 again), and, with validation on, keeps the player
// on a card that has a bet but fewer than the minimum spots.
class MultiKenoCardDisplayController : public MergedKenoCardDisplayController {
public:
  struct OverviewBoard {
    std::vector<KenoBoardValue*> boardValues;
  };

  static inline engine::Event<> OnSingleView;
  static inline engine::Event<> OnOverview;

  engine::Button* boardsOverviewBtn = nullptr;
  engine::SceneObject* singleView = nullptr;
  // Page p holds cards 4p to 4p + 3.
  std::vector<engine::SceneObject*> overviews;
  int CurrentOverviewIndex = 0;
  int NextOverviewIndex = 0;
  std::vector<OverviewBoard> overviewBoards;
  bool validateSingleCardSelection = true;

  static MultiKenoCardDisplayController* Instance() {
    return dynamic_cast<MultiKenoCardDisplayController*>(KenoCardDisplayController::Instance());
  }

  void Start() override;
  void InitialiseBoardValues() override;
  void OnEnable() override;
  void OnDisable() override;
  void LoadSingleCardState(KenoCard* card) override;
  void OnCardSelected(int index) override;
  void OnPickPressed(KenoBoardValue& cell) override;
  void EraseAllPicks(bool silent) override;
  void ClearLastGame() override;
  engine::Routine QuickPick(Completion completion) override;
  void OnStartGame() override;
  void DisableSelection(int enabledIndex) override;
  void EnableSelection(bool state) override;
  void LoadDrawState() override;

  virtual void LoadCardIntoOverview(int index);
  virtual void OnOverviewSelected();
  virtual void LoadOverviewState();

  void DrawState() { LoadDrawState(); }
  void LoadNextCardsIntoOverview() { LoadPage(NextOverviewIndex); }
  void LoadCurrentCardsIntoOverview() { LoadPage(CurrentOverviewIndex); }
  void ShowOverview();
  void ValidateSelectionState();
  // Every main-board cell unmarked and not drawn.
  void ClearBoardValues();
  // Every cell in the draw style, then every card's spots merged on them.
  void ShowMergedDrawBoard();

protected:
  static constexpr int kCardsPerPage = 4;

private:
  void LoadPage(int page);
  void ShowSingleView();
  engine::Routine OverviewQuickPick(Completion completion);
  engine::Subscription overviewClick_, betChanged_;
};

// Holds the overview boards of a screen; published while enabled.
class OverviewBoardDisplayController : public engine::Component {
public:
  struct OverviewBoard {
    std::vector<KenoBoardValue*> boardValues;
  };
  std::vector<OverviewBoard> overviewBoards;

  static OverviewBoardDisplayController* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }
  void OnEnable() override { instance_ = this; }
  void OnDisable() override {
    if (instance_ == this) instance_ = nullptr;
  }

private:
  static inline OverviewBoardDisplayController* instance_ = nullptr;
};
