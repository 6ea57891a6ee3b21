#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "shell/game.h"

// A button that opens one game with the plain load, which leaves the player's default game alone.
class GameButton : public engine::Component {
public:
  Game game = Game::SinglePlay;

  void Start() override;
  void ButtonPressed() const;

private:
  engine::Subscription click_;
};

// Shows its object only while the game menu is open.
class ObjectHideOnMenuClose : public engine::Component {
public:
  engine::SceneObject* objToHide = nullptr;

  void OnEnable() override;
  void OnDisable() override;

private:
  void Show(bool open) const;
  engine::Subscription menu_;
};

// A hint towards the game menu, gone for good at the first deal or the first time the menu opens.
class MoreGamesIndicator : public engine::Component {
public:
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Subscription stateBegins_, menu_;
};
