#pragma once

#include "engine/component.h"

class CreditCounter;

// The top bar of the lobby and game screens.
class MastheadController : public engine::Component {
public:
  // The counter the daily wheel rolls its award into (scene data, not owned; may be none).
  CreditCounter* wheelCreditCounter = nullptr;

  // Null when the screen has no top bar.
  static MastheadController* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  // The bar's rectangle height; 0 without a rectangle.
  float Height() const;

  // The bar's drop-down menu; an entry that opens something hides it.
  engine::SceneObject* dropDownMenu = nullptr;
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  // The drop-down's admin entry: hides the drop-down and shows the admin dialog on top.
  void AdminPressed();
#endif

  void Awake() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

private:
  static inline MastheadController* instance_ = nullptr;
};
