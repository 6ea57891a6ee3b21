#pragma once

#include "engine/component.h"

// Base of the information pop-overs: whatever opens one shows its object; a tap hides it.
// A derived pop-over fills its texts in OnEnable.
class InfoPopOver : public engine::Component {
public:
  virtual void OnPopOverClick();
};
