#pragma once

#include <vector>

#include "engine/component.h"

class Dropdown;

// Collects the drop-downs queued in the lobby; nothing reads the list yet.
class DropdownController : public engine::Component {
public:
  static DropdownController* Instance() { return instance_; }
  // Appends the drop-down when a controller exists. The drop-down is not owned.
  static void QueueDropdown(Dropdown& dropdown);

  void Awake() override;
  void OnDestroy() override;
  const std::vector<Dropdown*>& ActiveDropdowns() const { return activeDropdowns; }

private:
  static inline DropdownController* instance_ = nullptr;
  std::vector<Dropdown*> activeDropdowns;
};
