#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Text;
}

// Buttons that make the daily or hourly bonus due soon, for trying the bonus reminders: each
// works once on its screen, then asks the tester to close the app.
class DailyBonusSetValidTest : public engine::Component {
public:
  engine::Text* label = nullptr;

  void Start() override;
  void OnPressed();

private:
  engine::Subscription click_;
};

class HourlyBonusSetValidTest : public engine::Component {
public:
  engine::Text* label = nullptr;

  void Start() override;
  void OnPressed();

private:
  engine::Subscription click_;
};
