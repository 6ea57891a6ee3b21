#pragma once

#include <vector>

#include "poker/round/side_cat_controller.h"

class SplitSideCatBetHeader;

// The multi-hand columns: when the hands carry different bets each row and heading shows the
// pays at the lower and the higher bet. Every row must be a SplitSideCat.
class SplitSideCatController : public SideCatController {
public:
  // Scene data, not owned.
  std::vector<SplitSideCatBetHeader*> betHeaders;

  void BuildSideCats(const SideCatConfigs::GameTypeConfiguration& config) override;
  void OnBetChanged() override;
};
