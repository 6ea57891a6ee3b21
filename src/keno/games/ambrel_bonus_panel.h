#pragma once

class CreditCounter;
namespace engine {
class SceneObject;
}  // namespace engine

// What the scarab titles' panels show of their bonus, on whichever panel the title has: the
// bonus win, in a group that replaces the standard controls.
// The balance display waits for the combined roll-up while the game holds wins it has paid but
// not yet counted up.
template <typename Panel, typename Game>
class AmbrelBonusPanel : public Panel {
public:
  // Scene data.
  engine::SceneObject* bonusUIGroup = nullptr;
  // Counts the bonus win up.
  CreditCounter* bonusWinCounter = nullptr;

  bool HoldsBalance() const override;
};
