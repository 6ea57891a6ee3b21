#pragma once

#include <string>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Text;
}

// A text that shows the total bet, kept current while enabled.
class BetText : public engine::Component {
public:
  std::string prefix;
  // Every "<totalBet>" becomes prefix followed by the total bet.
  std::string Template = "<totalBet>";
  // Its own text, found when enabled.
  engine::Text* _text = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

private:
  engine::Subscription betChanged_;
};
