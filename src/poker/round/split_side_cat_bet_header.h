#pragma once

#include <cstdint>

#include "engine/component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The bet heading over the multi-hand columns: one bet, or the lower and higher of two.
class SplitSideCatBetHeader : public engine::Component {
public:
  // Scene data, not owned.
  engine::SceneObject* split = nullptr;
  engine::SceneObject* nonSplit = nullptr;
  engine::Text* nonSplitBetLabel = nullptr;
  engine::Text* splitBetLabel_Lower = nullptr;
  engine::Text* splitBetLabel_Higher = nullptr;

  void SetBet(std::int32_t lowBet, std::int32_t highBet);
  void SetBet(std::int32_t bet);
};
