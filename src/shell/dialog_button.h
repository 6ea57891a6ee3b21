#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"

class Dialog;

// A button a scene may point at a dialog; it has none to open, so a press only checks that one
// is set.
class DialogButton : public engine::Component {
public:
  Dialog* dialog = nullptr;
  std::string placementName;

  void OnEnable() override;
  void OnDisable() override;
  void OpenDialog() const;
  std::unique_ptr<engine::Component> Clone() const override;

private:
  engine::Subscription click_;
};
