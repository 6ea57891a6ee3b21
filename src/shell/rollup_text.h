#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/component.h"

namespace engine {
class Text;
}

// A coin amount that counts up on its object's text ("1,234,567 COINS").
class RollupText : public engine::Component {
public:
  void Awake() override;
  // A rollup cut short by disabling jumps to its end and still calls back, so no caller is left
  // waiting on a hidden counter.
  void OnDisable() override;
  void OnDestroy() override;

  void SetText(std::int64_t value);
  // Counts from startingValue to endValue over duration seconds (default ease), then calls
  // onComplete once when it is set.
  void StartRollup(std::int64_t startingValue, std::int64_t endValue, float duration,
                   std::function<void()> onComplete);
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<RollupText>(); }

private:
  engine::Text* text = nullptr;
};
