#pragma once

#include <functional>
#include <optional>

enum class PellmireTutorialState { Step1 = 0, Step2 = 1, Step3 = 2, Step4 = 3, Step5 = 4 };

// Where the wheel screen's tutorial is, for the dealer's fixed cards and the wheel's fixed stop.
// The tutorial fills the source while it exists.
class PellmireTutorialStep {
public:
  // The step while the tutorial runs; none otherwise.
  static std::optional<PellmireTutorialState> Current() { return source ? source() : std::nullopt; }
  static void ResetForTests() { source = nullptr; }

  static inline std::function<std::optional<PellmireTutorialState>()> source;
};
