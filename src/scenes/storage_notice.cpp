#include "scenes/storage_notice.h"

#include "engine/canvas.h"
#include "engine/canvas_scaler.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

// Above the dialogs: the player must see it whatever is open.
constexpr int kNoticeSortingOrder = 200;
constexpr const char* kUnsavedText = "PROGRESS WILL NOT BE SAVED: THE DATA FOLDER CANNOT BE WRITTEN";
constexpr const char* kRecoveredText = "THE SAVED DATA WAS DAMAGED: PROGRESS WAS RECOVERED FROM THE LAST START";

void ShowNotice(const char* noticeText) {
  engine::Scene& persistent = engine::Engine::Instance().Scenes().PersistentScene();
  for (engine::SceneObject* root : persistent.GetRootObjects())
    if (root->Name() == "StorageNotice") return;
  engine::SceneObject& host = AddPortraitCanvas(persistent, "StorageNotice", kNoticeSortingOrder);

  // Along the bottom edge, which the screens and the lobby keep free: the top holds the bar, the
  // games button and the connection banner.
  engine::SceneObject& strip = engine::AddUiChild(host, "StorageNoticeStrip");
  engine::RectTransform& rect = engine::UiRect(strip);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  rect.SetPivot({0.5f, 0.0f});
  rect.SetSizeDelta({0.0f, 30.0f});
  auto& background = strip.AddComponent<engine::Image>();
  background.color = {0.55f, 0.05f, 0.05f, 0.9f};
  background.raycastTarget = false;

  engine::SceneObject& label = engine::AddUiChild(strip, "StorageNoticeText");
  engine::Stretch(label);
  auto& text = label.AddComponent<engine::Text>();
  text.text = noticeText;
  text.fontSize = 18;
  text.resizeTextMaxSize = 18;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.raycastTarget = false;
  text.resizeTextForBestFit = true;
}

}  // namespace

void ShowStorageNotice() {
  if (!engine::StoredSettings::CanSave())
    ShowNotice(kUnsavedText);
  else if (engine::StoredSettings::RecoveredFromLastGoodCopy())
    ShowNotice(kRecoveredText);
}

}  // namespace scenes
