#pragma once

#include "engine/component.h"
#include "engine/event.h"

class GameMenuButtonLayoutGroup;

// Redraws the layout group on its object once it has started and after each reorder of the keno
// menu's entries.
class GameMenuLayoutGroupRedrawOnGameChange : public engine::Component {
public:
  GameMenuButtonLayoutGroup* layoutGroup = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Routine RedrawAtEndOfFrame();
  void Redraw() const;
  engine::Subscription reordered_;
};
