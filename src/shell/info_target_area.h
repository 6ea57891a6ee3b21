#pragma once

#include "engine/component.h"

// Places the information button at its phone or tablet spot when the screen starts, and opens
// the pop-over from it.
class InfoTargetArea : public engine::Component {
public:
  engine::SceneObject* infoTargetTablet = nullptr;
  engine::SceneObject* infoTargetPhone = nullptr;
  engine::SceneObject* info = nullptr;

  // Wide screens, and scenes without a tablet spot, use the phone spot.
  void Start() override;
  void ShowInfoPopup();
};
