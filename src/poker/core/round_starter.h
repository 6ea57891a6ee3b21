#pragma once

// Begins the next state of a screen's round; the screen's state machine implements it.
class RoundStarter {
public:
  virtual ~RoundStarter() = default;
  virtual void BeginNextState() = 0;
};
