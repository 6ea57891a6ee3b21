/*
 * A click moves Index on, updates the image and then tells the listeners, so a handler already
 * finds the new stage in place.
 */
#include "poker/round/multi_stage_button.h"

#include <algorithm>

#include "engine/scene_object.h"

void MultiStageButton::Awake() {
  if (!Btn) Btn = GetComponent<engine::Button>();
  if (!buttonImage) buttonImage = GetComponent<engine::Image>();
  if (Btn) click_ = Btn->onClick.Subscribe([this] { ButtonPressed(); });
}

void MultiStageButton::ButtonPressed() {
  if (stages.empty()) return;
  Index = (Index + 1) % static_cast<std::int32_t>(stages.size());
  // The remainder of a negative Index stays negative in C++: with three stages, -5 gives -4 % 3 =
  // -1, which becomes 0.
  if (Index < 0) Index = 0;
  ShowStage();
  stateChanged.Raise(Index);
}

void MultiStageButton::SetIndex(std::int32_t index) {
  // With no stages last is 0, since std::clamp needs an upper bound that is not below the lower
  // one.
  const auto last = std::max<std::int32_t>(static_cast<std::int32_t>(stages.size()) - 1, 0);
  Index = std::clamp(index, 0, last);
  ShowStage();
}

void MultiStageButton::ShowStage() {
  if (!buttonImage || Index < 0 || static_cast<std::size_t>(Index) >= stages.size()) return;
  buttonImage->sprite = stages[static_cast<std::size_t>(Index)];
}
