/*
 * Scans direct children in order, counting those whose own flag is on.
 */
#include "shell/extension_methods.h"

int ExtensionMethods::GetActiveChildCount(const engine::SceneObject& transform) {
  int count = 0;
  for (int i = 0; i < transform.ChildCount(); ++i)
    if (transform.Child(i).ActiveSelf()) ++count;
  return count;
}

engine::SceneObject* ExtensionMethods::GetActiveChild(const engine::SceneObject& transform,
                                                      int index) {
  int seen = 0;
  for (int i = 0; i < transform.ChildCount(); ++i) {
    engine::SceneObject& child = transform.Child(i);
    // Only active children advance the count, so index 0 matches when it reaches 1. Index -1 waits
    // for 0, which the count has already left, and so ends in nullptr.
    if (child.ActiveSelf() && ++seen == index + 1) return &child;
  }
  return nullptr;
}
