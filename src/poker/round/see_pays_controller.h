#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
}
class SeePaysTable;

// The stand-alone pay view: the pay grid with its own bet arrows. Shows itself at creation.
class SeePaysController : public engine::Component {
public:
  using StateChangeHandler = engine::Event<bool>;
  // Raised with true when the view is shown, false when it is hidden.
  static inline StateChangeHandler onStateChanged;

  // Scene data, not owned; exit is optional.
  SeePaysTable* seePaysTable = nullptr;
  engine::Button* betUp = nullptr;
  engine::Button* betDown = nullptr;
  engine::Button* exit = nullptr;

  void Awake() override;

  void Show();
  void Hide();
  void OnBetUp();
  void OnBetDown();
  void OnExit();
  void OnBetChanged(bool playAudio);

  std::int32_t Bet() const { return _bet; }
  // Clamped to 1..5.
  void SetBet(std::int32_t bet);

private:
  std::int32_t _bet = 1;
  engine::Subscription betUpClicked_;
  engine::Subscription betDownClicked_;
  engine::Subscription exitClicked_;
};
