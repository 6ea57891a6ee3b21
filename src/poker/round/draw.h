#pragma once

#include "poker/round/state.h"

namespace States {

// Turns the unheld cards face down and has the dealer draw their replacements.
class Draw : public ::State {
public:
  void OnStart() override;
  bool OnStop() override;
};

}  // namespace States
