#pragma once

#include <array>
#include <optional>

// One segment of the wheel poker screen's prize wheel.
struct WheelSegmentInfo {
  WheelSegmentInfo(int index, int winValue, int weight) : index(index), winValue(winValue), weight(weight) {}

  // The wheel segment, 0..10.
  int index;
  // Credits added to the hand.
  int winValue;
  // Relative chance.
  int weight;
};

// The prize wheel's segments in wheel order, and the weighted draw of one.
class WheelWeights {
public:
  static constexpr int kSegments = 11;

  static const std::array<WheelSegmentInfo, kSegments>& WheelWins();
  // Draws by weight from the engine's random source; none (with a logged error) only when the
  // weights leave no row.
  static std::optional<WheelSegmentInfo> GetRandomSegment();
  // The row at that position; none outside the table.
  static std::optional<WheelSegmentInfo> GetSpecificSegment(int index);
  static int TotalWeight();
};
