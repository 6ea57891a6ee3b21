#pragma once

#include "keno/engine/multi_keno_game.h"

// Several lettered cards on one shared board: each ball is marked on every card with a bet and
// lights the buttons of the cards it hit; after the draw every button is lit again.
class MultiCardKenoGame : public MultiKenoGame {
public:
  void OnDraw(int number) override;
  void OnDrawAnimationsComplete() override;
};
