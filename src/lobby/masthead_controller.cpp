#include "lobby/masthead_controller.h"

#include "engine/rect_transform.h"
#include "engine/scene_object.h"

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
#include "shell/admin_dialog.h"
#include "shell/dialog_system.h"
#endif

float MastheadController::Height() const {
  const engine::RectTransform* rect = Object().Rect();
  return rect ? rect->SizeDelta().y : 0.0f;
}

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
void MastheadController::AdminPressed() {
  if (dropDownMenu) dropDownMenu->SetActive(false);
  DialogSystem::Push<AdminDialog>(DialogSystem::OpenMethod::Stack);
}
#endif
