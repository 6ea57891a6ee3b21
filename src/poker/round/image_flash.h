#pragma once

#include "engine/component.h"
#include "engine/image.h"
#include "engine/text.h"

// Blinks its image and text: with the defaults visible, gone every 7 s for 2 s.
class ImageFlash : public engine::Component {
public:
  float cyclePeriod = 7;
  float offPeriod = 2;
  bool flashChildren = false;
  bool doFlash = true;
  // Visible.
  bool state = true;

  void OnEnable() override;
  // Stops blinking and leaves the element visible.
  void OnDisable() override;

  void FlashImageOff();
  void FlashImageOn();
  void Toggle();

private:
  void Apply();
  engine::Image* image_ = nullptr;
  engine::Text* text_ = nullptr;
};
