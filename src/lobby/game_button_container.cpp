/*
 * Fits the poker menu's buttons into the view by choosing one cell size for the grid, then
 * deciding whether the content scrolls. A finished menu load runs both steps, sizing first, while
 * a group change repeats only the scrolling step with the cell size already set. Both steps count
 * the active buttons afresh from the shared poker menu, so the items' active states must be
 * settled before either runs. Resetting the scroll position and switching scrolling off wait for
 * the end of the frame.
 */
#include "lobby/game_button_container.h"

#include <algorithm>
#include <cmath>

#include "engine/layout_group.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/scroll_rect.h"
#include "lobby/poker_game_menu.h"

namespace {

// Whole cells (with their spacing) in a length; none for a cell without size.
int WholeFits(float length, float cellWithSpacing) {
  // The negated comparisons also turn away NaN, which fails every comparison.
  if (!(cellWithSpacing > 0) || !(length > 0)) return 0;
  // The cap keeps the value inside int range, since casting a larger float would be undefined.
  return static_cast<int>(std::min(std::floor(length / cellWithSpacing), 1e6f));
}

// At least one, as the counts of rows divide.
int AtLeastOne(float length, float cellWithSpacing) { return std::max(1, WholeFits(length, cellWithSpacing)); }

}  // namespace

void GameButtonContainer::Awake() {
  if (ButtonGrid) contentRect_ = ButtonGrid->Object().Rect();
  menuLoaded_ = GameMenu::OnMenuLoaded().Subscribe([this] { SetSizing(); });
  groupChanged_ = PokerGameMenu::OnGameGroupChanged().Subscribe([this](const GameMenuGroup&) { UpdateScrollRectAndAlignment(); });
  if (PokerGameMenu* menu = PokerGameMenu::Instance()) menu->UpdateHighlightedGameMenuItem();
}

// Counts each item's own active flag and skips null entries; without a menu the count is zero,
// which SetSizing takes as nothing to lay out.
int GameButtonContainer::ActiveButtonCount() const {
  const PokerGameMenu* menu = PokerGameMenu::Instance();
  if (!menu) return 0;
  return static_cast<int>(std::count_if(menu->games.begin(), menu->games.end(),
                                        [](const PokerGameMenuItem* item) { return item && item->Object().ActiveSelf(); }));
}

void GameButtonContainer::SetSizing() {
  if (!ButtonGrid || !ViewRect) return;
  const int buttons = ActiveButtonCount();
  if (buttons == 0) {
    engine::Log::Info("GameButtonContainer: no active family buttons; the grid keeps its layout");
    return;
  }
  const auto n = static_cast<float>(buttons);
  const float sx = ButtonGrid->spacing.x, sy = ButtonGrid->spacing.y;
  const engine::RectOffset& padding = ButtonGrid->padding;
  const float r = ViewRect->Width() - static_cast<float>(padding.left) - static_cast<float>(padding.right);
  const float t = ViewRect->Height() - static_cast<float>(padding.top) - static_cast<float>(padding.bottom);

  // Columns are counted at the smallest button size, to learn whether all the buttons could be
  // shown without scrolling.
  const int columnsAtMinimum = WholeFits(r, sx + MinButtonHeight * ButtonAspect);
  const int rows = AtLeastOne(t, sy + MinButtonHeight);
  // Each row gives up one spacing before the height is shared out: a height of 500 with spacing 10
  // holds two rows of at least 200, and (500 - 20) / 2 gives 240. A height of 150 still counts as
  // one row, and its 140 is raised to the minimum of 200.
  const float rowHeight =
      std::clamp((t - sy * static_cast<float>(rows)) / static_cast<float>(rows), MinButtonHeight, MaxButtonHeight);
  engine::Vector2 cell{ButtonAspect * rowHeight, rowHeight};
  // When even the smallest buttons overflow, the row height stands and the content scrolls
  // sideways instead.
  if (columnsAtMinimum * rows >= buttons) {
    const float columns = std::ceil(n / static_cast<float>(rows));
    const float width = r - sx * columns;
    const float fitAcross = std::floor(width / (sx + ButtonAspect * rowHeight));
    const float fitDown = std::floor(width / (sy + rowHeight));
    if (fitAcross * fitDown < n) {
      // Here the width decides and the height follows from the aspect. A 500 by 700 view with side
      // padding of 30 and two buttons needs one column, leaving 440 - 10 = 430, so the cell is 430
      // wide and about 204 high.
      const float cellWidth = std::clamp(width / columns, MinButtonWidth(), MaxButtonWidth());
      cell = {cellWidth, cellWidth / ButtonAspect};
    }
  }
  ButtonGrid->cellSize = cell;
  UpdateScrollRectAndAlignment();
}

void GameButtonContainer::UpdateScrollRectAndAlignment() {
  if (!ButtonGrid || !ViewRect) return;
  const float cw = ButtonGrid->cellSize.x, ch = ButtonGrid->cellSize.y;
  const float sx = ButtonGrid->spacing.x, sy = ButtonGrid->spacing.y;
  // This can be zero when a cell is wider than the view; any active button then counts as
  // overflowing.
  const int columns = WholeFits(ViewRect->Width(), sx + cw);
  const int rows = AtLeastOne(ViewRect->Height(), sy + ch);
  const int buttons = ActiveButtonCount();
  const bool overflows = columns * rows < buttons;

  // Taken when first needed when the grid was assigned after creation.
  if (!contentRect_) contentRect_ = ButtonGrid->Object().Rect();
  if (resizeContentRect && contentRect_) {
    if (overflows) {
      // An odd count gets a column for one more, so the last column is never left half empty.
      const int evened = buttons % 2 == 1 ? buttons + 1 : buttons;
      // Both horizontal anchors sit at the parent's centre, so the width set below is absolute,
      // while the height still stretches with the parent.
      contentRect_->SetAnchors({0.5f, 0}, {0.5f, 1});
      const float width = std::ceil(static_cast<float>(evened) / static_cast<float>(rows)) * (sx + cw);
      contentRect_->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width);
    } else {
      contentRect_->SetAnchors({0, 0}, {1, 1});
      contentRect_->SetOffsetMin({0, 0});
      contentRect_->SetOffsetMax({0, 0});
    }
  }
  if (engine::RectTransform* scrollRect = MenuScrollRect ? MenuScrollRect->Object().Rect() : nullptr;
      scrollRect && offsetScrollRect) {
    // Centres the visible columns by moving the left edge only. One column of about 505 in a 1000
    // wide view with left padding 30 gives 500 - (252.4 + 30), about 217.6.
    const float left = ViewRect->Width() * 0.5f -
                       (((sx + cw) * static_cast<float>(columns) - sx) * 0.5f + static_cast<float>(ButtonGrid->padding.left));
    scrollRect->SetOffsetMin({left, scrollRect->OffsetMin().y});
  }
  ButtonGrid->childAlignment = engine::TextAnchor::MiddleLeft;
  if (overflows) {
    if (MenuScrollRect) MenuScrollRect->SetEnabled(true);
    NormaliseScrollPosition();
  } else {
    DisableScrollAtEndOfFrame();
    if (resizeContentRect) ButtonGrid->childAlignment = engine::TextAnchor::MiddleCenter;
  }
}

void GameButtonContainer::NormaliseScrollPosition() { StartRoutine(NormaliseAtEndOfFrame()); }
void GameButtonContainer::DisableScrollAtEndOfFrame() { StartRoutine(DisableAtEndOfFrame()); }

engine::Routine GameButtonContainer::NormaliseAtEndOfFrame() {
  co_await engine::EndOfFrame();
  // The pointer is tested after the wait, when it is used, and not when the routine starts.
  if (MenuScrollRect) MenuScrollRect->SetNormalizedPosition({0, 0});
}

engine::Routine GameButtonContainer::DisableAtEndOfFrame() {
  co_await engine::EndOfFrame();
  if (!MenuScrollRect) co_return;
  MenuScrollRect->StopMovement();
  MenuScrollRect->SetEnabled(false);
}
