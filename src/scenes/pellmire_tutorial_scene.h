#pragma once

namespace engine {
class SceneObject;
}
class PellmireBonusManager;

namespace scenes {

struct PokerScreenParts;

// The wheel poker tutorial of either wheel poker screen, in the panel's tutorial slot: its dark
// overlay, its own canvas over it with the guide, the speech bubble and the card and spin-button
// indicators at the manager's prompts, and the canvases that lift the game's deal, draw and
// bet-max buttons, the hands and the wheel's panel (feature) above the overlay.
void AddPellmireTutorial(const PokerScreenParts& parts, const PellmireBonusManager& manager, engine::SceneObject& feature,
                         engine::SceneObject* betNag);

}  // namespace scenes
