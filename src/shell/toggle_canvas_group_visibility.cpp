/*
 * Flips a canvas group between hidden and shown, changing its opacity and input together.
 */
#include "shell/toggle_canvas_group_visibility.h"

#include "engine/canvas_group.h"
#include "engine/scene_object.h"

void ToggleCanvasGroupVisibility::Awake() {
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void ToggleCanvasGroupVisibility::ToggleVisibility() {
  // The lookup is repeated for a group added after Awake, or for a call that comes before it.
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup) return;
  const bool show = canvasGroup->alpha == 0.0f;
  canvasGroup->alpha = show ? 1.0f : 0.0f;
  canvasGroup->blocksRaycasts = show;
  canvasGroup->interactable = show;
}
