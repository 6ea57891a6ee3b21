#pragma once

#include "poker/games/reels/spin_hand_interface.h"

// A Glintmark reel hand's view: a bonus round's masked deal shows no evaluation.
class GLMHandInterface : public SpinHandInterface {
public:
  void ShowEvaluation(EvalType eval) override;
};
