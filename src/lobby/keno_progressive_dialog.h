#pragma once

#include <vector>

#include "economy/progressive_manager.h"
#include "shell/dialog.h"

namespace engine {
class Image;
}
class GameMenuProgressiveLabel;

// The three keno pots, from 8 picks down to 6, with the one in play highlighted.
class KenoProgressiveDialog : public Dialog {
public:
  // Scene data, not owned, one per pot in the same order.
  std::vector<GameMenuProgressiveLabel*> potDisplay;
  std::vector<engine::Image*> potHighlights;

  static constexpr const char* UnknownPotText = "NOT AVAILABLE";

  // Lights the active pot's highlight; without an active pot the highlights stay as they are.
  void OnEnable() override;
  // Each label shows the screen's pot of its picks, or says it is not available when the screen
  // has none.
  void Start() override;

  // 8 picks 0, 7 picks 1, 6 picks 2; any other count is logged and gives 0.
  static int ConvertPotPicksToIndex(int picks);
  // Label i shows the pot like this one with i picks fewer.
  void SetAlternativePots(const ProgressiveManager::PotIndexDetails& pot);
};
