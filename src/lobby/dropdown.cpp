/*
 * Fades a canvas group in and out, killing the running fade before a new one or a reset so that
 * two never drive the same alpha.
 */
#include "lobby/dropdown.h"

#include "engine/canvas_group.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"

void Dropdown::Awake() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = &Object().AddComponent<engine::CanvasGroup>();
}

void Dropdown::Reset() {
  fade_.Kill();
  if (canvasGroup) canvasGroup->alpha = 0;
}

void Dropdown::Show(std::function<void()> callback) {
  fade_.Kill();
  if (!canvasGroup) {
    // Without a group there is nothing to fade, but the callback still runs, at once, so a caller
    // that waits for it goes on.
    if (callback) callback();
    return;
  }
  fade_ = engine::Tweens::Fade(*canvasGroup, 1, FadeAchievementTime).OnComplete([callback] {
    if (callback) callback();
  });
}

void Dropdown::Hide(std::function<void()> callback) {
  fade_.Kill();
  if (!canvasGroup) {
    if (callback) callback();
    return;
  }
  fade_ = engine::Tweens::Fade(*canvasGroup, 0, FadeAchievementTime).OnComplete([callback] {
    if (callback) callback();
  });
}
