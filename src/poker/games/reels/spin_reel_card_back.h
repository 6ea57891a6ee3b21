#pragma once

#include <array>
#include <memory>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Image;
struct Sprite;
struct AnimatorController;
}  // namespace engine

// The back over one row of a reel: closed covers the card, open shows it. Follows the seasonal
// card-back setting while enabled.
class SpinReelCardBack : public engine::Component {
public:
  enum class State { Closed = 0, Open = 1 };

  // Entry 0 opens, entry 1 closes; used only with an animator on the object.
  std::array<std::shared_ptr<const engine::AnimatorController>, 2> showHideControllers;
  engine::Image* cardBack = nullptr;
  std::shared_ptr<const engine::Sprite> defaultCardBack;

  // Creation step: finds the image and keeps its sprite as the default.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Stores the seasonal setting as on when it was never stored, then follows it.
  void Start() override;

  void SetCardBack(bool showing) { SetCardBack(showing ? State::Closed : State::Open); }
  void SetCardBack(State state);
  // White when active, 50% grey when not.
  void SetActive(bool active);
  // Off: the default back; on: the season's back when there is one, else the current one.
  void UpdateCardBack(bool seasonal);

  State CurrentState() const { return _state; }


private:
  State _state = State::Closed;
  engine::Subscription seasonalChanged_;
};
