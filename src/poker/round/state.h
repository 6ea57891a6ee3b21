#pragma once

#include "engine/component.h"

// Base of every game state. Each state lives on its own scene object, which the state machine
// shows only while the state is current.
class State : public engine::Component {
public:
  // The keno round's states (keno/engine/keno_states.h).
  class Pick;
  class Draw;
  class Rollup;

  // Called when the state becomes current.
  virtual void OnStart() {}
  // Asked before the state ends; false keeps it current (the state explains itself).
  virtual bool OnStop() { return true; }
};
