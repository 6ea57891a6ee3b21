#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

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

// Captures the whole screen at the end of the frame into "shared img.png" in the cache folder,
// over any earlier one. Nothing happens without a screen to read (headless).
class ShareScreenButton : public engine::Component {
public:
  static constexpr const char* FileName = "shared img.png";

  void OnShareScreen();
  std::unique_ptr<engine::Component> Clone() const override;

private:
  static engine::Routine CaptureToFile();
};
