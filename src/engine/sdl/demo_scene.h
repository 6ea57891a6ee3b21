#pragma once

namespace engine {
class Scene;
}

namespace engine::sdl {

inline constexpr const char* kDemoSceneName = "WindowDemo";

// A small screen that exercises what the window draws: pictures from the content catalogue, a
// sliced button, styled text, a faded group, a turned card and a clipped scroll list.
void BuildDemoScene(Scene& scene);

}  // namespace engine::sdl
