#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "KxPopupSample": a test scene of the popup framework: popups with modal layers, a queue, a HUD
// count-up, floating texts, a follower over a moving object and a recycling list.
void BuildKxPopupSample(engine::Scene& scene);
// Registers the popup, HUD and cell templates the sample loads by name.
void RegisterKxPopupSampleTemplates();

}  // namespace scenes
