#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "poker/core/eval_type.h"
#include "poker/core/paytable.h"

class SideCatController;

// The pay-category columns of each game type; picks the one for a new game type and has the
// controller on the same object rebuild the rows.
class SideCatConfigs : public engine::Component {
public:
  struct SideCatInfo {
    EvalType eval = EvalType::None;
    // 0: a single-height row; anything else: a double-height row.
    std::int32_t size = 0;
  };
  struct GameTypeConfiguration {
    std::vector<Paytable::FamilyType> families;
    // Top to bottom.
    std::vector<SideCatInfo> leftSideCatConfig;
    std::vector<SideCatInfo> rightSideCatConfig;
  };

  std::vector<GameTypeConfiguration> configurations;

  // The configuration in use, or null.
  const GameTypeConfiguration* ActiveConfiguration() const;
  SideCatController* Controller() const { return controller_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnGameTypeChanged(Paytable::FamilyType familyType);

private:
  // An index, so a change of configurations cannot leave it dangling.
  std::optional<std::size_t> active_;
  SideCatController* controller_ = nullptr;
  engine::Subscription gameTypeChanged_;
};
