/*
 * Keeps one red strip on the persistent scene in step with the settings store's state.
 * ShowStorageNotice finds or creates the "StorageNotice" root, whose watch component then asks
 * NoticeText for the current message on each update. The strip is built only when there is first
 * something to say; later changes replace just the label's text. Objects are found again by name,
 * so the names used for building and for searching must stay the same.
 */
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

// Returns a string literal or null, so the pointer stays valid for the whole run and the watch can
// keep it.
const char* NoticeText() {
  using Fault = engine::StoredSettings::SaveFault;
  using Recovery = engine::StoredSettings::Recovery;
  switch (engine::StoredSettings::Fault()) {
    case Fault::ReadOnly: return "PROGRESS WILL NOT BE SAVED: THE DATA FOLDER CANNOT BE WRITTEN";
    case Fault::DiskFull: return "PROGRESS WILL NOT BE SAVED: THE DISK IS FULL";
    case Fault::WriteFailed: return "PROGRESS WILL NOT BE SAVED: THE SAVED DATA CANNOT BE WRITTEN";
    case Fault::None: break;
  }
  switch (engine::StoredSettings::StartRecovery()) {
    case Recovery::RestoredFromCopy: return "THE SAVED DATA WAS LOST OR DAMAGED: PROGRESS WAS RECOVERED FROM A SAVED COPY";
    case Recovery::StartedEmpty: return "THE SAVED DATA WAS DAMAGED AND COULD NOT BE RECOVERED: PLAY STARTS AFRESH";
    case Recovery::None: break;
  }
  return nullptr;
}

void AddStrip(engine::SceneObject& host, const char* noticeText) {
  engine::SceneObject& strip = engine::AddUiChild(host, "StorageNoticeStrip");
  engine::RectTransform& rect = engine::UiRect(strip);
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetSizeDelta({0.0f, 44.0f});
  auto& background = strip.AddComponent<engine::Image>();
  background.color = {0.55f, 0.05f, 0.05f, 0.9f};
  // The strip lies above the dialogs, so without this it would take clicks meant for whatever is
  // under it.
  background.raycastTarget = false;

  engine::SceneObject& label = engine::AddUiChild(strip, "StorageNoticeText");
  engine::Stretch(label);
  auto& text = label.AddComponent<engine::Text>();
  text.text = noticeText;
  text.fontSize = 20;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.raycastTarget = false;
  text.resizeTextForBestFit = true;
}

// A write can fail at any moment of the session (the disk fills): the strip follows the store,
// so the player learns it then, not at the next screen. A later fault outranks the start's
// recovery.
class StorageNoticeWatch : public engine::Component {
public:
  void Update() override { Refresh(); }

  void Refresh() {
    const char* noticeText = NoticeText();
    // This compares pointers, not characters, which keeps the check cheap enough for each frame.
    // shown_ starts as null, so with nothing to report the first call returns here and builds no
    // strip.
    if (noticeText == shown_) return;
    shown_ = noticeText;
    engine::SceneObject* label = Object().FindInSubtree("StorageNoticeText");
    if (!label) return AddStrip(Object(), noticeText);
    if (auto* text = label->GetComponent<engine::Text>()) text->SetText(noticeText);
  }

private:
  const char* shown_ = nullptr;
};

}  // namespace

void ShowStorageNotice() {
  engine::Scene& persistent = engine::Engine::Instance().Scenes().PersistentScene();
  for (engine::SceneObject* root : persistent.GetRootObjects())
    if (root->Name() == "StorageNotice") {
      // A screen that starts later reuses the root and only brings its message up to date, so
      // strips do not pile up.
      if (auto* watch = root->GetComponent<StorageNoticeWatch>()) watch->Refresh();
      return;
    }
  // Refreshing at once puts a message that already applies on screen without waiting for the first
  // Update.
  AddPortraitCanvas(persistent, "StorageNotice", kNoticeSortingOrder).AddComponent<StorageNoticeWatch>().Refresh();
}

}  // namespace scenes
