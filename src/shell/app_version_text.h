#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {
class Text;
}

// Shows the application's version on its object's text: "V4.12.0".
class AppVersionText : public engine::Component {
public:
  static std::string Label(std::string_view version) { return "V" + std::string(version); }

  void Awake() override;
  void Start() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<AppVersionText>(); }

private:
  engine::Text* text = nullptr;
};
