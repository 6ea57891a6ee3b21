#pragma once

#include "engine/component.h"
#include "engine/event.h"

class MultiStageButton;

// The volume level as the stage of a multi-stage button.
class VolumeSetting : public engine::Component {
public:
  MultiStageButton* volumeButton = nullptr;
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Subscription changed_;
};
