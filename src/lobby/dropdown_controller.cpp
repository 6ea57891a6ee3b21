/*
 * Keeps the latest controller as the instance and appends queued drop-downs to its list; without
 * an instance the call does nothing.
 */
#include "lobby/dropdown_controller.h"

void DropdownController::QueueDropdown(Dropdown& dropdown) {
  if (instance_) instance_->activeDropdowns.push_back(&dropdown);
}

void DropdownController::Awake() { instance_ = this; }

void DropdownController::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}
