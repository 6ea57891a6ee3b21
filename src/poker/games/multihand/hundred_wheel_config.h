#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/sprite.h"
#include "poker/core/paytable.h"

// The wheel's segment table: each segment's share of the draw and its value at multiplier 1.
// One per wheel screen; the table in force follows the active paytable's family.
class HundredWheelConfig : public engine::Component {
public:
  struct WheelSegmentConfig {
    std::int32_t weight = 0;
    std::int32_t value = 0;
  };
  enum class WheelNumberColor { Black = 0, Red = 1, Yellow = 2 };
  using SegmentTable = std::vector<WheelSegmentConfig>;
  using NumberSprites = std::vector<std::shared_ptr<const engine::Sprite>>;

  static constexpr int kSegmentCount = 11;

  // Digit sprites (ten each) that print the segment values, by colour.
  NumberSprites blackNumbers, redNumbers, yellowNumbers;
  std::array<WheelNumberColor, kSegmentCount> wheelNumberColors;
  SegmentTable defaultSegmentConfig;
  std::map<Paytable::Family, SegmentTable> configsOverrides;

  HundredWheelConfig();

  static HundredWheelConfig* instance() { return instance_; }
  // The table in force; the default table when no wheel screen is live.
  static const SegmentTable& CurrentWheelConfig();
  static const SegmentTable& DefaultTable();
  // A table every draw can use: one entry per segment, no negative weight, a positive sum that
  // fits the draw.
  static bool IsUsableTable(const SegmentTable& table);
  // Null for an index outside the segments.
  static const NumberSprites* GetNumberSpritesFor(int index);
  static void ResetForTests();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPaytableChanged(Paytable* paytable);

private:
  // An unusable table is refused (logged) and the built-in one kept, so no spin can fail mid-round.
  void Use(const SegmentTable& table, const char* what);

  static inline HundredWheelConfig* instance_ = nullptr;
  static inline SegmentTable current_;
  engine::Subscription paytableChanged_;
};
