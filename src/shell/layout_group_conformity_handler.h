#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class RectTransform;
}

// Records its rectangle and size when created; it has no further effect.
class LayoutGroupConformityHandler : public engine::Component {
public:
  enum class ConformType { MinSize, MaxSize };
  ConformType conformType = ConformType::MinSize;

  void Awake() override;

  engine::RectTransform* RectTransformOf() const { return rectTransform; }
  engine::Vector2 LastSize() const { return lastSize; }

private:
  engine::RectTransform* rectTransform = nullptr;
  engine::Vector2 lastSize{};
};
