#pragma once

namespace engine {
class SceneObject;
}

namespace scenes {

// The player summary filling parent (the top bar's place for it): the picture (a click opens the picture
// selector), name, coins, the level and its bar while signed in, and the sign-in message.
engine::SceneObject& AddUserDisplay(engine::SceneObject& parent);

}  // namespace scenes
