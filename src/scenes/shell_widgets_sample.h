#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "ShellWidgetsSample": a test scene with one of each of the shell's animated widgets, seasonal
// and per-app images, connection banners and small components, with buttons that drive them.
void BuildShellWidgetsSample(engine::Scene& scene);

}  // namespace scenes
