#pragma once

#include <memory>

#include "engine/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Blinks its object's image: shown or hidden as `startState` on each enable, then toggled every
// `interval` seconds while enabled.
class FlashSprite : public engine::Component {
public:
  float interval = 1;
  bool startState = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override { CancelInvoke("Flash"); }
  void Flash();
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<FlashSprite>(); }

private:
  engine::Image* _image = nullptr;
};

// Blinks its object's text: first after `delay`, then every `interval` seconds while enabled;
// each enable after the first puts back the shown state the text had at the first.
class FlashText : public engine::Component {
public:
  float delay = 0;
  float interval = 0;

  void OnEnable() override;
  void OnDisable() override { CancelInvoke(); }
  void Flash();
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<FlashText>(); }

private:
  engine::Text* text = nullptr;
  bool startState = false;
  bool seen_ = false;
};
