#include "scenes/dialog_host.h"

#include "engine/canvas.h"
#include "engine/canvas_scaler.h"
#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "scenes/dialog_templates.h"
#include "shell/dialog_system.h"

namespace scenes {
namespace {

// Above every screen's canvas.
constexpr int kDialogSortingOrder = 100;

}  // namespace

void EnsureDialogSystem() {
  if (DialogSystem::Instance()) return;
  engine::SceneObject& host =
      engine::Engine::Instance().Scenes().PersistentScene().CreateObject("DialogSystem");
  host.AddComponent<engine::RectTransform>();
  host.AddComponent<engine::Canvas>().sortingOrder = kDialogSortingOrder;
  auto& scaler = host.AddComponent<engine::CanvasScaler>();
  scaler.referenceResolution = {720.0f, 1280.0f};
  // Dialogs sit on the screens' letterboxed portrait table in any window.
  scaler.screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  host.AddComponent<DialogSystem>();
  RegisterDialogTemplates();
}

}  // namespace scenes
