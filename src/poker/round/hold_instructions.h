#pragma once

#include "engine/component.h"

namespace engine {
class Text;
}

// The bottom-bar hold instruction of the reel games, shown by their hold state.
class HoldInstructions : public engine::Component {
public:
  // Its own text, found at creation.
  engine::Text* bottomBarText = nullptr;

  // The last one created; null once it is destroyed.
  static HoldInstructions* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void Awake() override;
  void OnDestroy() override;
  void SetBottomBarText(bool shown);

private:
  static inline HoldInstructions* instance_ = nullptr;
};
