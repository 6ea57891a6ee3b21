#pragma once

#include "keno/engine/keno_game.h"

// A keno game of several cards in one draw: it opens on the merged board with no card active,
// unlocks card selection at each Pick and starts each draw on the cleared merged board.
class MultiKenoGame : public KenoGame {
public:
  static MultiKenoGame* Instance() { return dynamic_cast<MultiKenoGame*>(KenoGame::Instance()); }

  bool OverviewBoardActive() const { return ActiveCardIndex == -1; }

  void Start() override;
  // No card is active at the start, whichever was asked for.
  void LoadDefaultCard(int) override { LoadCard(-1); }
  void StartPick() override;
  void StartDraw() override;
};
