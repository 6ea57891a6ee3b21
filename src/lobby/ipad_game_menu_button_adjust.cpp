/*
 * Waits a frame after being enabled, sets the grid's column or row count from the screen ratio,
 * and passes the same answer to the cell sizing one frame later.
 */
#include "lobby/ipad_game_menu_button_adjust.h"

#include "engine/layout_group.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/screen.h"
#include "lobby/adjust_grid_layout_cell_size.h"

void iPadGameMenuButtonAdjust::OnEnable() { StartRoutine(Adjust()); }

bool iPadGameMenuButtonAdjust::HasTabletRatio() {
  const int height = engine::Screen::Height();
  // The height test prevents a division by zero. 1024 by 768 gives 1.33 and passes; 1500 by 1000
  // gives exactly 1.5 and does not.
  return height > 0 && static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) < kTabletRatio;
}

engine::Routine iPadGameMenuButtonAdjust::Adjust() {
  co_await engine::NextFrame();
  const bool tablet = HasTabletRatio();
  if (tablet) engine::Log::Info("iPad aspect ratio detected. Changing layout of game menu buttons.");
  if (auto* grid = Object().GetComponent<engine::GridLayoutGroup>()) grid->constraintCount = tablet ? 3 : 2;
  co_await engine::NextFrame();
  if (auto* cells = Object().GetComponent<AdjustGridLayoutCellSize>()) cells->expand = tablet;
}
