#pragma once

#include <vector>

#include "keno/engine/keno_card_display_controller.h"

class AmbrelKenoBoardValue;

// The single-card scarab board: remembers the last drawn number (the scarab), finds whether it
// triggers the bonus, and keeps the paid game's board while the bonus rounds draw over it.
class AmbrelKenoCardDisplayController : public KenoCardDisplayController {
public:
  struct BoardValueState {
    int number = 0;
    bool isPicked = false;
    bool isDrawn = false;
    bool isHit = false;
    bool isScarab = false;
  };

  static AmbrelKenoCardDisplayController* Instance();

  int LatestDrawNumber = 0;
  std::vector<BoardValueState> StandardBoardState;
  int cachedHits = 0;

  // The cells that are scarab cells, in board order.
  std::vector<AmbrelKenoBoardValue*> BoardValues() const;

  void OnDraw(int number, bool isHit) override;
  void OnStartGame() override;

  // The first cell of the scarab number is picked and drawn.
  bool ShouldTriggerBonusRound() const;
  void ShowScarab(bool silent);
  void CacheStandardBoardState();
  void SetBonusStateOnBoardValues(bool enabled);
  void SetBoardValuesBonusStyle();
  // The paid game's board, scarab and hit count back, bonus state off.
  void LoadCachedStandardBoardState();

private:
  AmbrelKenoBoardValue* ScarabCell() const;
};
