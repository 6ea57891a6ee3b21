#pragma once

#include "poker/games/reels/spin_hand_interface.h"

// A Drumvane hand's display. A reset clears the held marks, hides the evaluation and covers
// every row with its card back, as a plain hand's display does: the line presentation has left
// the last round's lines drawn over the reels.
class DrumvaneHandInterface : public SpinHandInterface {
public:
  void Reset() override { HandInterface::Reset(); }
};
