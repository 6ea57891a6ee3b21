/*
 * Drives the pay list from state changes, from hits and from the game's bonus events. OnBonusStart
 * stores the paid game's hit count, because the bonus rounds light rows of their own through
 * OnHit, and OnBonusEnd uses it to light the paid row again. That highlight is a routine which
 * waits out the roll-up and then flashes until StopHighlightWin ends it, as the next AmbrelDraw
 * does.
 */
#include "keno/games/ambrel_paytable_board.h"

#include <fmt/format.h>

#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_card.h"
#include "keno/engine/keno_states.h"
#include "keno/games/ambrel_keno_game.h"
#include "keno/games/ambrel_keno_states.h"
#include "poker/round/state_manager.h"

namespace {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void AmbrelPaytableBoard::OnEnable() {
  SingleKenoPaytableBoard::OnEnable();
  subscriptions_.push_back(AmbrelKenoGame::OnBonusEnd.Subscribe([this] { OnBonusEnd(); }));
  subscriptions_.push_back(AmbrelKenoGame::OnBonusStart.Subscribe([this](int hitCount) { OnBonusStart(hitCount); }));
}

void AmbrelPaytableBoard::OnDisable() {
  SingleKenoPaytableBoard::OnDisable();
  // Clears the pointer only if it is still this board, so one disabled after another has started
  // leaves the newer one registered.
  if (instance_ == this) instance_ = nullptr;
}

void AmbrelPaytableBoard::Start() {
  SingleKenoPaytableBoard::Start();
  Show(scarab, false);
  ShowBonusLabel(false);
  instance_ = this;
}

void AmbrelPaytableBoard::OnStateBegins(State* state) {
  if (dynamic_cast<State::Pick*>(state)) {
    if (firstGame) {
      firstGame = false;
      UpdateLabelDisplays();
    } else {
      Show(scarab, true);
    }
  } else if (dynamic_cast<AmbrelDraw*>(state)) {
    Show(scarab, false);
    ShowBonusLabel(false);
    StopHighlightWin();
  }
}

void AmbrelPaytableBoard::OnHit(KenoCard* card) {
  if (!card) return;
  hits = card->Hits();
  if (hitLabel) hitLabel->text = std::to_string(hits);
  HighlightSpecificWinRow(hits);
}

PaytableBoardRow* AmbrelPaytableBoard::RowFor(int hitCount) const {
  for (PaytableBoardRow* row : boardRows)
    if (row->Hit == hitCount) return row;
  return nullptr;
}

void AmbrelPaytableBoard::HighlightSpecificWinRow(int hitCount) {
  // Every row goes dark first, so at most one stays lit, and a hit count without a row leaves the
  // list dark.
  for (PaytableBoardRow* row : boardRows) row->Highlight(false);
  if (PaytableBoardRow* row = RowFor(hitCount)) row->Highlight(true);
}

void AmbrelPaytableBoard::OnBonusEnd() {
  StopHighlightWin();
  // Comes after StopHighlightWin, which would otherwise end the new cycle. The routine holds its
  // own copy of the count, so the cache can be zeroed right after.
  cycle_ = StartRoutine(HighlightSpecificWinRowCycle(hitsBeforeBonusRoundsCache), "HighlightSpecificWinRowCycle");
  hitsBeforeBonusRoundsCache = 0;
}

engine::Routine AmbrelPaytableBoard::HighlightSpecificWinRowCycle(int hitCount) {
  PaytableBoardRow* row = RowFor(hitCount);
  if (!row) co_return;
  row->Highlight(true);
  // Lit behind the doors and through the combined roll-up; it flashes once that is over.
  const auto inRollup = [] {
    const StateManager* machine = StateManager::_instance();
    return machine && dynamic_cast<State::Rollup*>(machine->ActiveState());
  };
  // The roll-up has not begun while the doors are still moving, so the While below would pass at
  // once without this wait. Reaching the pick state also ends it, in case no roll-up is seen.
  co_await engine::Until([inRollup] {
    const StateManager* machine = StateManager::_instance();
    return !machine || inRollup() || dynamic_cast<State::Pick*>(machine->ActiveState());
  });
  co_await engine::While(inRollup);
  // The roll-up's multiplier change has redrawn the rows in their own colour.
  row->Highlight(true);
  cycleWin = true;
  // Begins with off because the row is already lit: at a flashRate of 0.5 it goes dark after half
  // a second and lights again after one.
  for (bool on = false; cycleWin; on = !on) {
    co_await engine::Seconds(flashRate);
    row->Highlight(on);
  }
}

void AmbrelPaytableBoard::StopHighlightWin() {
  // Clearing the flag ends only the flashing loop; a routine still waiting for the roll-up does
  // not read it and has to be stopped by its handle.
  cycleWin = false;
  if (cycle_.Running()) StopRoutine(cycle_);
  cycle_ = {};
  SingleKenoPaytableBoard::StopHighlightWin();
}

void AmbrelPaytableBoard::ShowBonusLabel(bool shown) {
  if (shown && bonusWinLabel) {
    const AmbrelKenoGame* game = AmbrelKenoGame::Instance();
    bonusWinLabel->text = fmt::format("BONUS WIN\n{0}", game ? game->BonusTotalWinnings : 0);
  }
  Show(bonusWin, shown);
}
