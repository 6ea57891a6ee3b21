#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/button.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/image.h"
#include "engine/sprite.h"

// A button that cycles a stage index through a list of images (the speed and volume buttons).
class MultiStageButton : public engine::Component {
public:
  using StateChangeHandler = engine::Event<std::int32_t>;

  // Raised with the new index on a press, not on SetIndex.
  StateChangeHandler stateChanged;
  std::int32_t Index = 0;
  // Scene data; the own object's image when not set.
  engine::Image* buttonImage = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> stages;
  engine::Button* Btn = nullptr;

  // Finds its button and wires the press.
  void Awake() override;

  // Next stage, wrapping from the last to 0.
  void ButtonPressed();
  // An index at or above the stage count takes the last stage, below 0 the first.
  void SetIndex(std::int32_t index);

private:
  void ShowStage();
  engine::Subscription click_;
};
