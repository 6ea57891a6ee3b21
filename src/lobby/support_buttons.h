#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/event.h"

// Opens the support e-mail when the button on its object is pressed.
class OpenSupportButton : public engine::Component {
public:
  void Awake() override;
  std::unique_ptr<engine::Component> Clone() const override;

private:
  engine::Subscription click_;
};

// The support e-mail for a control in the scene to call.
class SupportButton : public engine::Component {
public:
  void Start() override {}
  void SendSupportEmail() const;
  std::unique_ptr<engine::Component> Clone() const override;
};
