#pragma once

#include <cstdint>

#include "engine/event.h"
#include "engine/routine.h"
#include "shell/dialog.h"

namespace engine {
class SceneObject;
}
class RollupText;

// The notice after a coin purchase. With the VIP feature on, it counts the balance up while the
// VIP bar shows the new points, and its close button works once that is done.
class PurchaseCompleteDialog : public Dialog {
public:
  // How long the dialog waits for a VIP bar to start before it counts up without one.
  static constexpr float MaxWaitForBarSeconds = 3.0f;

  RollupText* creditText = nullptr;
  engine::SceneObject* originalComplete = nullptr;
  engine::SceneObject* newComplete = nullptr;

  static inline bool PurchaseDialogOpen = false;
  static engine::Event<>& OnVIPPointsVisualisationComplete();
  // As the dialog starts to close, its coins paid: a game screen shows its new balance then.
  static engine::Event<>& OnClosing();

  void Initialise(std::int64_t purchaseAmount);
  std::int64_t PurchaseAmount() const { return purchaseAmount_; }
  void EnableCloseButtons(bool enabled);

  void OnEnable() override;
  void OnDisable() override;
  void OnBeforeClose() override;

private:
  engine::Routine VisualiseVip(std::int64_t bought);
  void FinishVisualisation();

  std::int64_t purchaseAmount_ = 0;
};
