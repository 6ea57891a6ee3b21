#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The scene name of the one-hand draw poker screen.
inline constexpr const char* kSinglePlaySceneName = "SinglePlay";

// Builds the one-hand Jacks or Better screen: the round's states and dealer, a five-card hand,
// the control panel and the meters, laid out for a 720x1280 portrait canvas.
void BuildSinglePlay(engine::Scene& scene);

}  // namespace scenes
