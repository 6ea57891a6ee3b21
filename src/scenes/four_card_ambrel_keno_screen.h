#pragma once

#include <vector>

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

class EightCardPaytableBoardRowDrawBall;
class FourCardAmbrelKenoBoardValue;
class KenoGame;

namespace scenes {

struct KenoScreenParts;

// The scarab over a board cell, hidden until the cell carries it.
void AddFourCardAmbrelScarab(FourCardAmbrelKenoBoardValue& cell);
// A pay row's ball in pictures, with its scarab marker.
EightCardPaytableBoardRowDrawBall& AddFourCardAmbrelRowBall(engine::SceneObject& object);
// What the bonus parts hand the game that is made after them.
struct FourCardAmbrelBonusParts {
  std::vector<engine::SceneObject*> cardDimmers;  // by card
};
// On the built four-card scarab screen: a dimmer over each card's pay row, the bonus counters and
// multiplier in the play bar's place, the board's frame, and the bonus door over the table.
FourCardAmbrelBonusParts AddFourCardAmbrelBonusParts(const KenoScreenParts& built);
// The four-card scarab game, with the bonus parts' dimmers and the board's badges.
KenoGame& AddFourCardAmbrelGame(engine::SceneObject& object, const FourCardAmbrelBonusParts& bonus);
// Keeps a scarab screen's content panel inside the device's safe area.
void AddAmbrelScreenSafeArea(engine::SceneObject& content, engine::Canvas& canvas);

}  // namespace scenes
