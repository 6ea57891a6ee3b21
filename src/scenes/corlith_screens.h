#pragma once

#include <functional>
#include <vector>

#include "scenes/poker_screen.h"

class CorlithWinDisplay;
namespace engine {
class Text;
}

namespace scenes {

// The win columns' indicator that the display copies per result, as it was built.
struct WinIndicatorTemplate {
  engine::SceneObject* object = nullptr;
  engine::Text* label = nullptr;
  engine::Text* pay = nullptr;
};
// Puts the win display on the win columns' object; the indicator template is already built.
using AddWinDisplay = std::function<CorlithWinDisplay&(engine::SceneObject& strip, const WinIndicatorTemplate&)>;

// The hundred-hand family: a full-size main hand, 99 mini hands laid out when the screen
// starts, the win columns and the hundred-hand panel.
const PokerFamily& CorlithPokerFamily();
// The hundred-hand family under the completed-four rule.
const PokerFamily& LumbreckPokerFamily();
// The screens "Corlith" and "Lumbreck100".
std::vector<PokerScreen> HundredHandScreens();

// The hundred-hand layout on a family description: the win columns over the mini-hand area,
// with the mini hands built by the area's CorlithDynamicMiniHands. Answers the dealer's 99
// empty slots after the main hand.
std::vector<Hands::Hand*> AddHundredHandArea(engine::SceneObject& content, const PokerScreen& screen);
// The same with the win display that addWinDisplay puts on the win columns' object.
std::vector<Hands::Hand*> AddHundredHandAreaWith(engine::SceneObject& content, const PokerScreen& screen,
                                                 const AddWinDisplay& addWinDisplay);
// The colour of every paying result.
void AddEvaluationColours(engine::SceneObject& game);

}  // namespace scenes
