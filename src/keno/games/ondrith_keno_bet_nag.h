#pragma once

#include "keno/engine/keno_bet_nag.h"

// The extra-ball title's prompt: a pick change also takes the last game's drawn and extra-ball
// marks off the board.
class OndrithKenoBetNag : public KenoBetNag {
public:
  void OnPick(int picks) override;
};
