#pragma once

#include <string>
#include <vector>

#include "economy/app_investigator_bridge.h"
#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The more-games popup's tile: one sibling app, launched when installed, else its store page.
class MoreGameButton : public engine::Component {
public:
  // One sibling app's tile, with its own button and art.
  struct Tile {
    std::string appId;  // the sibling app's APIAppName
    engine::SceneObject* object = nullptr;
  };

  AppData data;
  // The shown tile's button; set by Init.
  engine::Button* button = nullptr;
  // Scene data, not owned.
  engine::Button* glowButton = nullptr;
  engine::Button* downloadButton = nullptr;
  std::vector<Tile> tiles;

  // Shows the tile of data's app and binds the three buttons to OpenGame. For an app without a
  // tile it binds nothing and closes the popup as soon as it is open.
  void Init();
  void OpenGame();

private:
  std::vector<engine::Subscription> clicks_;
};
