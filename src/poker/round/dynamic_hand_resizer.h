#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class LayoutElement;
class RectTransform;
}  // namespace engine

// Shares the height of a hand area among its hand rows and sizes the card slots and their held
// markers to match, once, after the screen's first layout pass. Sizes are in canvas units.
class DynamicHandResizer : public engine::Component {
public:
  // Scene data, not owned; entries may be null.
  std::vector<engine::LayoutElement*> groupElements;
  std::vector<engine::LayoutElement*> childElements;
  // Marker i belongs to card slot i; no longer than childElements.
  std::vector<engine::LayoutElement*> heldElements;
  float maxGroupHeight = 260.0f;
  // Card width over card height.
  float childAspectRatio = 0.725f;
  engine::RectTransform* referenceTransform = nullptr;

  void Start() override;

  // Set once sizing has finished or has been skipped; never cleared.
  bool Initialized() const { return initialized; }
  engine::RectTransform* ReferenceTransform() const { return referenceTransform; }
  const std::vector<engine::LayoutElement*>& GroupElements() const { return groupElements; }

protected:
  bool initialized = false;

private:
  engine::Routine Resize();
};
