#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

namespace engine {
class Text;
}

// A strip that cycles through its messages, one every SwitchingTime seconds, while enabled.
class MessageSwitcher : public engine::Component {
public:
  // At least one. From Start on, "<maxBet>" and "<lines>" are filled in once the bets are set up
  // and again on every bet change; the texts set before Start are the templates.
  std::vector<std::string> Messages;
  // Seconds of game time per message.
  float SwitchingTime = 3.0f;
  // The message shown; -1 before the first.
  std::int32_t messageIndex = -1;
  // Its own text, found at creation.
  engine::Text* text = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual engine::Routine SwitchingRoutine();

protected:
  // Cycles through the first count messages, asking count() before every switch.
  engine::Routine Cycle(std::function<std::size_t()> count);
  void Show(std::int32_t index);

private:
  void FillIn();

  std::vector<std::string> templates_;
  bool started_ = false;
  engine::RoutineHandle switching_;
  engine::Subscription betChanged_;
};
