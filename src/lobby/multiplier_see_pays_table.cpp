/*
 * Supplies the text of a pay grid cell from whichever bonus controller exists, asking the single
 * bonus first and the streak second. Both look the row's category up in a multiplier map and
 * format what they find. A category that is absent logs an error and shows 1X; with neither
 * controller the cell is empty.
 */
#include "lobby/multiplier_see_pays_table.h"

#include <fmt/format.h>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "poker/core/eval_type.h"
#include "poker/games/multihand/vl_bonus_controller.h"
#include "poker/games/multihand/vl_bonus_streak.h"
#include "shell/log_manager.h"

namespace {

// The streak's texts need a wider value column, taken from the labels.
constexpr float kStreakValueX = 1070.803f;
constexpr float kStreakValueWidth = 411.0359f;
constexpr float kStreakLabelX = 441.95f;
constexpr float kStreakLabelWidth = 846.66f;

std::string Multiplier(std::int32_t value) { return fmt::format("{}X", value); }

// Width and x of the anchored position; height and y stay.
void Place(engine::RectTransform& rect, float x, float width) {
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
  rect.SetSizeDelta({width, rect.SizeDelta().y});
}

std::string MissingCategory(EvalType eval) {
  LogManager::LogError("No multiplier for " + std::string(EvalTypeName(eval)));
  return Multiplier(1);
}

}  // namespace

std::string MultiplierSeePaysTable::GetPayTextFor(int /*col*/, const PaytableItem& item, bool /*isBetMax*/) {
  if (const VLSingleBonusController* single = VLSingleBonusController::Instance()) {
    const auto* map = single->MultiplierMap();
    // A missing map takes the same path as a missing category: an error in the log and 1X in the
    // cell.
    const std::int32_t* value = map ? map->Find(item.eval) : nullptr;
    return value ? Multiplier(*value) : MissingCategory(item.eval);
  }
  if (const VLBonusStreakController* streak = VLBonusStreakController::Instance()) {
    // This runs for each cell requested; it sets fixed values, so repeating it changes nothing.
    LayOutForStreaks();
    const auto& map = streak->MultiplierMap();
    const auto found = map.find(item.eval);
    if (found == map.end()) return MissingCategory(item.eval);
    std::string text;
    // The separator goes before each value but the first: 2, 3 and 5 give "2X, 3X, 5X", and an
    // empty list gives an empty text.
    for (const std::int32_t value : found->second) text += (text.empty() ? "" : ", ") + Multiplier(value);
    return text;
  }
  return "";
}

void MultiplierSeePaysTable::LayOutForStreaks() const {
  if (valueCol) Place(*valueCol, kStreakValueX, kStreakValueWidth);
  if (labelCol && labelCol->Rect()) Place(*labelCol->Rect(), kStreakLabelX, kStreakLabelWidth);
}
