#pragma once

#include "engine/component.h"
#include "shell/game.h"

// Names the game of the loaded scene; the enabled one is the current instance.
class GameConfig : public engine::Component {
public:
  Game game = Game::SinglePlay;

  // Null between game scenes.
  static GameConfig* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<GameConfig>(); }

private:
  static inline GameConfig* instance_ = nullptr;
};
