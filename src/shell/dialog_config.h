#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "shell/component_reference.h"

// A list of dialog templates kept as configuration; nothing reads it.
struct DialogConfig {
  std::vector<ComponentReferenceDialog> dialogs;
};

// Marks the part of a dialog that may be resized to fit; nothing reads it.
class DialogScaleAdjuster : public engine::Component {
public:
  static constexpr int DEFAULT_PADDING = 32;
  engine::SceneObject* resizableTransform = nullptr;
  bool doResize = true;
};

class DialogV2ScaleAdjuster : public DialogScaleAdjuster {};
