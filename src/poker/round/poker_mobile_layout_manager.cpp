/*
 * Replaces the bottom padding of the assigned group and keeps its other three sides.
 */
#include "poker/round/poker_mobile_layout_manager.h"

#include "engine/layout_group.h"

void PokerMobileLayoutManager::Awake() {
  if (!contentVerticalLayoutGroup) return;
  engine::RectOffset padding = contentVerticalLayoutGroup->padding;
  padding.bottom = BottomPadding;
  contentVerticalLayoutGroup->padding = padding;
}
