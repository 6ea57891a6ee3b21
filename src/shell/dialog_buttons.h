#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"

class Dialog;

// A button that opens one kind of lobby dialog: a press plays the click sound, then
// OpenDialogOfType pushes the dialog. Each subclass names its dialog.
class OpenDialogButton : public engine::Component {
public:
  // The placement the opened dialog reports; empty keeps the dialog's own.
  std::string placementOverride;

  OpenDialogButton() = default;
  void Awake() override;
  virtual void OpenDialogOfType() = 0;
  // Subclasses call it on the dialog they open.
  void SetPlacementOverride(Dialog& dialog) const;

protected:
  // A copy listens to its own button once awake.
  OpenDialogButton(const OpenDialogButton& other) : Component(other), placementOverride(other.placementOverride) {}

private:
  engine::Subscription click_;
};

// A button that closes its dialog (no click sound; the dialog plays its own).
class CloseDialogButton : public engine::Component {
public:
  Dialog* dialogToClose = nullptr;  // scene data, not owned; may be none

  CloseDialogButton() = default;
  CloseDialogButton(const CloseDialogButton& other) : Component(other), dialogToClose(other.dialogToClose) {}
  void Awake() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<CloseDialogButton>(); }

private:
  engine::Subscription click_;
};
