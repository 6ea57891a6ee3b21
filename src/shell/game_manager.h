#pragma once

#include "engine/component.h"

// A sample of the social network's sign-in library: starts it when the scene starts, and stops the
// game's time while the library's own screen covers the game.
class GameManager : public engine::Component {
public:
  void Start() override;

private:
  static void OnInitComplete();
  static void OnHideGame(bool isGameShown);
};
