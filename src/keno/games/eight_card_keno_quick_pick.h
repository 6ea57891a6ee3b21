#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
}  // namespace engine
class KenoCard;

// A button that opens a row of spot-count buttons (the i-th picks i + fewestSpots spots): the
// chosen count becomes every card's quick-pick count and the quick pick starts. Its face shows
// whether it picks all cards or the shown one, or that a press closes the row.
class EightCardKenoQuickPick : public engine::Component {
public:
  // Scene data: the fewest spots the screen offers, on the first button.
  int fewestSpots = 2;
  engine::SceneObject* selectGrp = nullptr;
  std::shared_ptr<const engine::Sprite> quickPickAll, quickPickSingle, cancel;
  std::vector<engine::Button*> selectPickBtns;
  // Found on the component's own object.
  engine::Button* btn = nullptr;
  engine::Image* img = nullptr;
  bool IsOverview = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPressed();
  void SetSelectGroupEnabled(bool open);
  // Ignored while the panel's quick pick is not usable (a draw, a quick pick, a tutorial step).
  void OnSelectPicks(int spots);
  void OnDisplayOverview();
  void OnDisplayCard(KenoCard* card);

private:
  void ShowFace();

  engine::Subscription press_, displayCard_, displayOverview_;
  std::vector<engine::Subscription> spotPresses_;
};
