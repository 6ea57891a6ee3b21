#pragma once

#include "engine/component.h"

namespace scenes {

// Begins a game screen once all its parts have started: selects the default game type and
// paytable, which starts the first round. Stands where the loading service would hand over.
class ScreenStarter : public engine::Component {
public:
  void Start() override;
};

}  // namespace scenes
