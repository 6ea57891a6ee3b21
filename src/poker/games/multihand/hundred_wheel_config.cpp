/*
 * Keeps the segment table that the wheel draws from and picks the digit sprites for each segment.
 * Awake puts the default table in force, and each paytable change swaps in the override for its
 * family or returns to the default. Both go through Use, which checks a table before copying it to
 * the shared current table.
 */
#include "poker/games/multihand/hundred_wheel_config.h"

#include <cstdint>
#include <string>

#include "engine/log.h"
#include "poker/core/paytable_controller.h"

HundredWheelConfig::HundredWheelConfig() : defaultSegmentConfig(DefaultTable()) {
  wheelNumberColors.fill(WheelNumberColor::Black);
  wheelNumberColors[4] = WheelNumberColor::Red;
  wheelNumberColors[8] = WheelNumberColor::Red;
}

// Each pair is weight, then value. The weights add up to 116, so the 4000 segment at index 4 comes
// up once in 116 draws on average.
const HundredWheelConfig::SegmentTable& HundredWheelConfig::DefaultTable() {
  static const SegmentTable table{{26, 375}, {8, 750}, {10, 175}, {9, 225}, {1, 4000}, {18, 500},
                                  {11, 200}, {8, 275},  {3, 1000}, {10, 250}, {12, 600}};
  return table;
}

const HundredWheelConfig::SegmentTable& HundredWheelConfig::CurrentWheelConfig() {
  return current_.empty() ? DefaultTable() : current_;
}

bool HundredWheelConfig::IsUsableTable(const SegmentTable& table) {
  if (table.size() != kSegmentCount) return false;
  // Summed in 64 bits, because eleven large 32-bit weights could overflow before the range check.
  std::int64_t sum = 0;
  for (const WheelSegmentConfig& segment : table) {
    if (segment.weight < 0) return false;
    sum += segment.weight;
  }
  // The draw picks a whole number below the sum.
  return sum > 0 && sum <= INT32_MAX;
}

const HundredWheelConfig::NumberSprites* HundredWheelConfig::GetNumberSpritesFor(int index) {
  // Also null while no instance is live, since the colours and sprites belong to it.
  if (!instance_ || index < 0 || index >= kSegmentCount) return nullptr;
  switch (instance_->wheelNumberColors[static_cast<std::size_t>(index)]) {
    case WheelNumberColor::Red: return &instance_->redNumbers;
    case WheelNumberColor::Yellow: return &instance_->yellowNumbers;
    case WheelNumberColor::Black: break;
  }
  return &instance_->blackNumbers;
}

void HundredWheelConfig::ResetForTests() {
  instance_ = nullptr;
  current_.clear();
}

void HundredWheelConfig::Awake() {
  instance_ = this;
  Use(defaultSegmentConfig, "default");
}

void HundredWheelConfig::OnEnable() {
  paytableChanged_ = PaytableController::onPaytableChanged.Subscribe([this](Paytable* p) { OnPaytableChanged(p); });
}

void HundredWheelConfig::OnDisable() { paytableChanged_.Reset(); }

void HundredWheelConfig::OnDestroy() {
  // The table is static and outlives the component, so it is emptied here; CurrentWheelConfig then
  // answers with the built-in one.
  if (instance_ == this) ResetForTests();
}

void HundredWheelConfig::OnPaytableChanged(Paytable* paytable) {
  if (paytable)
    if (const auto it = configsOverrides.find(paytable->family); it != configsOverrides.end())
      return Use(it->second, "override");
  Use(defaultSegmentConfig, "default");
}

// A refused override falls back to the built-in table, not to defaultSegmentConfig, which may
// itself have been changed and be unusable.
void HundredWheelConfig::Use(const SegmentTable& table, const char* what) {
  if (IsUsableTable(table)) {
    current_ = table;
    return;
  }
  engine::Log::Error(std::string("HundredWheelConfig: the ") + what +
                     " segment table needs 11 segments, no negative weight and a positive sum; the built-in table stays");
  current_ = DefaultTable();
}
