#pragma once

#include "engine/scene_object.h"

// Walks of a UI object's direct children by their own active flag (the parent's is ignored).
class ExtensionMethods {
public:
  static int GetActiveChildCount(const engine::SceneObject& transform);
  // The index-th active child (0 the first); nullptr when there are not that many.
  static engine::SceneObject* GetActiveChild(const engine::SceneObject& transform, int index);
};
