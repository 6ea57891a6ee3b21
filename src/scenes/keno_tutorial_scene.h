#pragma once

#include <functional>
#include <vector>

namespace engine {
class Button;
class Scene;
class SceneObject;
}  // namespace engine
class KenoGameInterface;
class KenoTutorial;
class BetDenomPickerButton;

namespace scenes {

// What the keno tutorial's arrows point at on a built keno screen.
struct KenoTutorialTargets {
  KenoGameInterface& panel;
  engine::SceneObject& board;
  BetDenomPickerButton& denom;
  // The star screens' card-selection buttons; empty elsewhere.
  std::vector<engine::Button*> cardButtons;
  engine::Button* pays = nullptr;
  engine::Button* help = nullptr;
};

// The inactive tutorial object of a keno screen: "KenoTutorial" holding the tutorial that
// addTutorial puts on it, its overlay "TutorialCanvas" with the instruction panel "TutorialInstruction" (text
// "TutorialText"), and the five arrow sets on the controls they name.
void BuildKenoTutorial(engine::Scene& scene, const std::function<KenoTutorial&(engine::SceneObject&)>& addTutorial,
                       const KenoTutorialTargets& targets);

}  // namespace scenes
