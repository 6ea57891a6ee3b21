/*
 * Listens to its button only while enabled, and a press without a dialog set writes a log line.
 */
#include "shell/dialog_button.h"

#include "engine/button.h"
#include "shell/log_manager.h"

void DialogButton::OnEnable() {
  if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Subscribe([this] { OpenDialog(); });
}

void DialogButton::OnDisable() { click_.Reset(); }

void DialogButton::OpenDialog() const {
  if (!dialog) LogManager::Log("DialogButton has no dialog: " + placementName);
}

std::unique_ptr<engine::Component> DialogButton::Clone() const {
  // The click subscription is not copied; the copy makes its own in OnEnable.
  auto copy = std::make_unique<DialogButton>();
  copy->dialog = dialog;
  copy->placementName = placementName;
  copy->SetEnabled(Enabled());
  return copy;
}
