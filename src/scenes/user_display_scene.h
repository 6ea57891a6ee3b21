#pragma once

namespace engine {
class SceneObject;
}

namespace scenes {

// The player summary filling parent (the top bar's place for it): the picture (a click opens the picture
// selector), name, coins, the level and its bar while signed in, and the sign-in message. The bar
// reads the scene's level table.
engine::SceneObject& AddUserDisplay(engine::SceneObject& parent);

// The size the summary's parts are laid out for.
inline constexpr float kUserDisplayWidth = 176;
inline constexpr float kUserDisplayHeight = 56;

}  // namespace scenes
