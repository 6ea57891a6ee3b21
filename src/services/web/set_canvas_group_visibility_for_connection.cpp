#include "services/web/set_canvas_group_visibility_for_connection.h"

#include "engine/canvas_group.h"
#include "services/web/connection.h"

void SetCanvasGroupVisibilityForConnection::Start() {
  started_ = true;
  Check();
  InvokeRepeating("Check", kCheckSeconds, kCheckSeconds, [this] { Check(); });
}

// Disabling cancels the timed checks; they are taken up again when the overlay comes back.
void SetCanvasGroupVisibilityForConnection::OnEnable() {
  if (!started_) return;
  Check();
  InvokeRepeating("Check", kCheckSeconds, kCheckSeconds, [this] { Check(); });
}

void SetCanvasGroupVisibilityForConnection::Check() {
  if (!referenceGroup) return;
  const bool offline = !Connection::IsConnected();
  referenceGroup->alpha = offline ? 1.0f : 0.0f;
  referenceGroup->interactable = offline;
  referenceGroup->blocksRaycasts = offline;
}
