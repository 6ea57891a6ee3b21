#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "poker/core/eval_type.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// A hand's evaluation label: category text and win. Optional texts may be null.
class HandIndicator : public engine::Component {
public:
  // Shown and hidden as a whole.
  engine::SceneObject* container = nullptr;
  engine::Text* evalLabel = nullptr;
  engine::Text* winLabel = nullptr;
  // Write a multiplied win as "multiplier x base = win".
  bool showMultiplierMaths = false;

  virtual void Show(const std::string& label, std::int32_t win, EvalType evalType,
                    std::int32_t multiplier);
  void Hide();

  // "3 x 40 = 120" for multiplier 3 and win 120; the base is rounded towards zero.
  static std::string GetMultipliedWinText(std::int32_t win, std::int32_t multiplier);
};
