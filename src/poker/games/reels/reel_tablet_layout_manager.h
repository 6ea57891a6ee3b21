#pragma once

#include <vector>

#include "poker/round/poker_tablet_layout_manager.h"

namespace engine {
class LayoutElement;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

// The reel screens on a tablet: the canvas has the phone's height but more width, so the rows
// that can take width without height (title, pay grid, small hands, footer) widen to the screen,
// the win row's parts move between the small hands, the rows close up, and the main reels, the
// meters and the buttons grow into the height that frees, each at most as far as the width allows.
class ReelTabletLayoutManager : public PokerTabletLayoutManager {
public:
  // Scene data, not owned; every reference is optional.
  engine::VerticalLayoutGroup* contentColumn = nullptr;
  std::vector<engine::LayoutElement*> fullWidthRows;
  // The title row, whose floating parts straddle its bottom edge.
  engine::RectTransform* titleRow = nullptr;
  // The row of small hands, and the win row whose parts move into a column in its middle.
  engine::RectTransform* smallHandsRow = nullptr;
  engine::RectTransform* winRow = nullptr;
  // The main hand's area and the rows under it; their contents are centred in them.
  engine::RectTransform* reelsArea = nullptr;
  std::vector<engine::RectTransform*> panelRows;
  // The width the phone layout's rows are built for.
  float referenceContentWidth = 680.0f;

  static constexpr float TabletRowSpacing = 4.0f;
  // Under the title, so that what hangs below its edge stays clear of the pay grid.
  static constexpr float TitleGap = 8.0f;
  // The most room between the small hands and the win column.
  static constexpr float SmallHandsSpacing = 40.0f;
  // The win column's hint and last-win slots, so that the column is no taller than a small hand.
  static constexpr float WinColumnSlotHeight = 60.0f;
  // The largest growths a 4:3 screen's height leaves room for.
  static constexpr float MaxReelsScale = 1.28f;
  static constexpr float MaxPanelScale = 1.15f;

  engine::Routine RescaleHands() override;
  engine::Routine InheritableActions() override;

private:
  void KeepTitleGap();
  // The win row's parts in a column between the small hands; the win row hides.
  void MoveWinRowBetweenSmallHands();
  // As much room between the small hands and the win column as the width leaves, at most
  // SmallHandsSpacing.
  void SpreadSmallHands();
  // How much a row built for the reference width grows, at most cap.
  float GrowthFor(float cap) const;
};
