/*
 * Publishes the latest component as the instance and switches its text on and off.
 */
#include "poker/round/hold_instructions.h"

#include "engine/text.h"

void HoldInstructions::Awake() {
  bottomBarText = GetComponent<engine::Text>();
  instance_ = this;
}

void HoldInstructions::OnDestroy() {
  // A newer component may have taken over the instance, and destroying the older one must not
  // clear it.
  if (instance_ == this) instance_ = nullptr;
}

void HoldInstructions::SetBottomBarText(bool shown) {
  if (bottomBarText) bottomBarText->SetEnabled(shown);
}
