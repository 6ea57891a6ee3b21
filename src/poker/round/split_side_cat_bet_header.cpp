/*
 * Switches the heading between one bet and a pair. Each overload shows its own group, hides the
 * other and then writes the numbers; objects or labels left null are skipped.
 */
#include "poker/round/split_side_cat_bet_header.h"

#include <string>

#include "engine/scene_object.h"
#include "engine/text.h"

namespace {

void SetLabel(engine::Text* label, std::int32_t value) {
  if (label) label->text = std::to_string(value);
}

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void SplitSideCatBetHeader::SetBet(std::int32_t lowBet, std::int32_t highBet) {
  Show(split, true);
  Show(nonSplit, false);
  SetLabel(splitBetLabel_Lower, lowBet);
  SetLabel(splitBetLabel_Higher, highBet);
}

void SplitSideCatBetHeader::SetBet(std::int32_t bet) {
  Show(nonSplit, true);
  Show(split, false);
  SetLabel(nonSplitBetLabel, bet);
}
