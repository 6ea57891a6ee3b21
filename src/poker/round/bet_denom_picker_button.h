#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/component.h"
#include "engine/sprite.h"
#include "services/gameserver/contest_controller.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class ContestSession;

// The denomination button: shows the current denomination's picture and opens the chooser.
// Hidden and unusable during a contest, where the denomination is fixed.
class BetDenomPickerButton : public engine::Component {
public:
  // Scene data: one picture per denomination, named "25c", "$1" ...
  std::vector<std::shared_ptr<const engine::Sprite>> denomImages;

  engine::Button* Btn() const { return btn_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The panel's wish by round state; a contest keeps the button unusable regardless.
  void SetInteractable(bool interactable);
  static int GetBetDenom();
  // Raised when the chooser this button opened closes; a keno screen shows its balance again.
  static inline engine::Event<> OnChooserClosed;
  // Keeps the current picture when none has the denomination's name.
  void SetBetDenomAmount();
  void CheckContestState();
  void BetDenomPressed();
  void OnBetDenomClosed();
  void OnDenomChanged(std::int32_t denom);
  void OnContestSessionChange(ContestSession* session);
  void OnContestDataChange(const ContestController::ContestData& data);
  void OnMenuStateChange(bool open);

private:
  void Apply();

  engine::Button* btn_ = nullptr;
  engine::Image* img_ = nullptr;
  bool allowed_ = true;
  engine::Subscription click_, denomChanged_, menuState_, session_, contestData_, chooserClosed_;
};
