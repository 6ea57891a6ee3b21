#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class SceneObject;
}

// Fills the settings screen with its option pages, loaded from packaged content by key. Each page
// joins content when its own load completes. Main thread only.
class SettingsInterface : public engine::Component {
public:
  // Scene data: the container of the pages.
  engine::SceneObject* content = nullptr;
  // Keys of extra pages; none by default.
  std::vector<std::string> debugOptions;

  // Starts every page's load, in the list's order.
  void Start() override;
  // Loads the extra pages one after the other.
  engine::Routine AddDebugOptions();
  void OpenHelp();
};
