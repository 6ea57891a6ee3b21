#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class EightCardPaytableBoardRowDrawBall;
class FourCardAmbrelKenoBoardValue;

namespace scenes {

// The scarab over a board cell, hidden until the cell carries it.
void AddFourCardAmbrelScarab(FourCardAmbrelKenoBoardValue& cell);
// A pay row's ball in pictures, with its scarab marker.
EightCardPaytableBoardRowDrawBall& AddFourCardAmbrelRowBall(engine::SceneObject& object);
// On the built four-card scarab screen: a dimmer over each card's pay row, the bonus counters and
// multiplier in the play bar's place, the board's frame and badges, and the bonus door over the
// table.
void AddFourCardAmbrelBonusParts(engine::Scene& scene);
// Keeps a scarab screen's content panel inside the device's safe area.
void AddAmbrelScreenSafeArea(engine::SceneObject& content);

}  // namespace scenes
