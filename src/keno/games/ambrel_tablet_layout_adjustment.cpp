/*
 * Sets the side padding of a layout group, 20 on a tablet and 50 otherwise, then removes itself.
 */
#include "keno/games/ambrel_tablet_layout_adjustment.h"

#include "engine/layout_group.h"
#include "shell/aspect_ratio_detector.h"

void AmbrelTabletLayoutAdjustment::Awake() {
  const int side = AspectRatioDetector::IsTablet() ? 20 : 50;
  if (uiLayoutGroup) uiLayoutGroup->padding = {side, side, 0, 0};
  Destroy();
}
