#pragma once

namespace engine {
class SceneObject;
}

namespace scenes {

struct PokerScreenParts;

// The wheel poker tutorial on the portrait screen, in the panel's tutorial slot: its dark
// overlay, its own canvas over it with the guide, the speech bubble and the card and spin-button
// indicators, and the canvases that lift the game's deal, draw and bet-max buttons, the hands and
// the wheel layer (feature) above the overlay.
void AddPellmireTutorial(const PokerScreenParts& parts, engine::SceneObject& feature, engine::SceneObject* betNag);

}  // namespace scenes
