/*
 * Turns a game-type event into a choice of columns: the handler finds the matching configuration
 * and hands it to the controller that Awake looked up.
 */
#include "poker/round/side_cat_configs.h"

#include <algorithm>

#include "poker/core/paytable_controller.h"
#include "poker/round/side_cat_controller.h"

const SideCatConfigs::GameTypeConfiguration* SideCatConfigs::ActiveConfiguration() const {
  // The index is checked on every call because configurations is public and may shrink: index 2
  // with two entries left gives null.
  return active_ && *active_ < configurations.size() ? &configurations[*active_] : nullptr;
}

void SideCatConfigs::Awake() { controller_ = GetComponent<SideCatController>(); }

void SideCatConfigs::OnEnable() {
  gameTypeChanged_ = PaytableController::onGameTypeChanged.Subscribe(
      [this](Paytable::FamilyType familyType) { OnGameTypeChanged(familyType); });
}

void SideCatConfigs::OnDisable() { gameTypeChanged_.Reset(); }

void SideCatConfigs::OnGameTypeChanged(Paytable::FamilyType familyType) {
  // Cleared first, so a family that no configuration lists passes null and the controller ends up
  // with no rows. When several list it, the first wins.
  active_.reset();
  for (std::size_t i = 0; i < configurations.size(); ++i) {
    const auto& families = configurations[i].families;
    if (std::find(families.begin(), families.end(), familyType) != families.end()) {
      active_ = i;
      break;
    }
  }
  if (controller_) controller_->OnGameTypeChanged(ActiveConfiguration());
}
