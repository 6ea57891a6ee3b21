#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "DevToolsSample", a development build's test scene of the developer tools: a top bar whose
// drop-down opens the admin dialog, the crash button, the development menu, the bonus-timer
// buttons, the self-removing tools, and the analytics, sign-in and screenshot samples.
void BuildDevToolsSample(engine::Scene& scene);

}  // namespace scenes
