#pragma once

#include "poker/games/reels/payline_renderer.h"

// The Glintmark reel game's pay lines: the panel's win line shows the round multiplier's sum.
class GLMPaylinesRenderer : public PaylineRenderer {
public:
  void ShowEvalText(const PaylineWinInfo& win) override;
  // "<label> PAYS <wins / m> X <m> = <wins>" above 1, else "<label> PAYS <wins>".
  static std::string PanelText(EvalType eval, int wins, int multiplier);
};
