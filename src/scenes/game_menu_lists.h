#pragma once

namespace engine {
class SceneObject;
}
class GameMenu;

namespace scenes {

// The game menu of the configured app on the panel: a list of the keno games in the keno apps,
// tabs, hand counts and families in the others. The menu's container is the panel.
GameMenu& AddGameMenu(engine::SceneObject& canvas, engine::SceneObject& panel);

}  // namespace scenes
