#include "lobby/masthead_controller.h"

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "services/web/about_dialog.h"
#include "shell/dialog_system.h"
#include "shell/engine_config.h"
#include "shell/loading.h"

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
#include "shell/admin_dialog.h"
#endif

float MastheadController::Height() const {
  const engine::RectTransform* rect = Object().Rect();
  return rect ? rect->SizeDelta().y : 0.0f;
}

void MastheadController::Start() {
  if (firstSessionDialogsTried_) return;
  StartRoutine(OpenFirstSessionDialogsWhenInitialised());
}

engine::Routine MastheadController::OpenFirstSessionDialogsWhenInitialised() {
  engine::Until initialised([] { return Loading::IsAppInitialised(); });
  co_await initialised;
  co_await engine::Seconds(0.5);
  TryOpenFirstSessionDialogs();
}

void MastheadController::TryOpenFirstSessionDialogs() {
  if (firstSessionDialogsTried_) return;
  firstSessionDialogsTried_ = true;
  EngineConfig::OpenFirstSessionDialogs();
}

void MastheadController::OpenAbout() {
  if (dropDownMenu) dropDownMenu->SetActive(false);
  DialogSystem::Push<AboutDialog>(DialogSystem::OpenMethod::Stack);
}

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
void MastheadController::AdminPressed() {
  if (dropDownMenu) dropDownMenu->SetActive(false);
  DialogSystem::Push<AdminDialog>(DialogSystem::OpenMethod::Stack);
}
#endif
