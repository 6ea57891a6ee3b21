#pragma once

#include "engine/event.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The pay table of the game on screen, and in the Varnel games the multipliers its wins earn.
// Needs a SeePaysController on its object whose table is the pay-table grid.
class SeePaysDialog : public Dialog {
public:
  enum class View { Paytables = 0, Multipliers = 1 };

  // Scene data, not owned; the buttons may be missing.
  engine::Text* title = nullptr;
  engine::SceneObject* seePaysTable = nullptr;
  engine::SceneObject* multipliersTable = nullptr;
  engine::Button* openMultipliersBtn = nullptr;
  engine::Button* openSeePaysBtn = nullptr;

  // Refreshes the pays and opens on the pay table; offers the multipliers only with a Varnel
  // bonus or bonus-streak controller on screen.
  void Start() override;
  void ShowView(View view);

  // A Varnel bonus or bonus-streak controller is on screen.
  static bool MultipliersAvailable();

private:
  engine::Subscription multipliersClick_;
  engine::Subscription seePaysClick_;
};
