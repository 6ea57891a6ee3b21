#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/sprite.h"
#include "poker/round/card_pick_panel.h"

namespace engine {
class Image;
}

// A testing button that steps through the multipliers the next round is forced to get; its
// first entry (1) forces nothing.
class GLMPickMultiplier : public engine::Component {
public:
  struct MultiplierSprite {
    int multiplier = 1;
    std::shared_ptr<const engine::Sprite> sprite;
  };
  std::vector<MultiplierSprite> multipliers;
  int selectedIndex = 0;
  engine::Image* image = nullptr;

  void Awake() override;
  int SelectedMultiplier() const;
  void SelectNext();
  void Reset();
  void SetMultiplierSprite();
  void SetMultiplierImage();

private:
  engine::Subscription click_;
};

// The card-pick tool of the Glintmark screens, with the multiplier button.
class GLMPick : public Pick::CardPickPanel {
public:
  GLMPickMultiplier* dealMultiplier = nullptr;

  // The card-pick tool when it is one of these, else null.
  static GLMPick* _instance();
  int PickedMultiplier() const { return dealMultiplier ? dealMultiplier->SelectedMultiplier() : 1; }
  void Reset() override;
};
