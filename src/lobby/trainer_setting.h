#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

// Shown only while the trainer is built in and no contest runs; its reset button only while on.
class TrainerSetting : public engine::Component {
public:
  engine::Toggle* goldTrainerToggle = nullptr;
  engine::Button* resetTrainerStats = nullptr;
  void Awake() override;
  void OnEnable() override;
  void ResetStatsPressed() const;

private:
  void ShowResetButton() const;
  engine::Subscription changed_, reset_;
};
