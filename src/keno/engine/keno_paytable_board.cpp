/*
 * Shows what the current card can win and lights the row that matches its hits. Game events arrive
 * through the base class's subscriptions as virtual calls, and the single-card board answers them
 * by refilling its rows from the paytable, the bet, the pick count and the multiplier. A loaded
 * paytable has to arrive first, since it creates the row objects that later refills only write
 * into. The hit count collected from hit events is kept until the roll-up state starts a routine
 * that looks up its row, and a new bet, card or draw zeroes the count and stops that routine.
 */
#include "keno/engine/keno_paytable_board.h"

#include <algorithm>

#include "economy/credit_manager.h"
#include "economy/progressive_manager.h"
#include "engine/outline.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_paytable.h"
#include "keno/engine/keno_progressives.h"
#include "keno/engine/keno_states.h"
#include "keno/games/ambrel_keno_game.h"
#include "poker/core/game_management.h"
#include "poker/round/app_settings.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "poker/round/state_manager.h"

// Takes the label's present colour as the default one, so this must run while the row is unlit.
// BuildRows calls it right after instantiating, when the label still has the template's colour.
void PaytableBoardRow::SetHighlightColor(engine::Color color) {
  highlightColor = color;
  if (hitLabel) defaultColor = hitLabel->color;
}

void PaytableBoardRow::SetHit(int hit) {
  Hit = hit;
  if (hitLabel) hitLabel->text = std::to_string(hit);
}

void PaytableBoardRow::SetWin(int win) { SetCustomWinText(std::to_string(win)); }

void PaytableBoardRow::SetCustomWinText(const std::string& text) {
  if (winLabel) winLabel->text = text;
}

// Blanks the labels but leaves Hit at its old value, so a reader of Hit must also check that the
// text is not empty.
void PaytableBoardRow::ClearText() {
  if (hitLabel) hitLabel->text.clear();
  if (winLabel) winLabel->text.clear();
}

void PaytableBoardRow::Colour(engine::Color color) {
  if (hitLabel) hitLabel->color = color;
  if (winLabel) winLabel->color = color;
}

// Off is ignored on a jackpot row; otherwise the sweep over the rows in StopHighlightWin would
// turn its red labels to the default colour.
void PaytableBoardRow::Highlight(bool on) {
  if (progressiveJackpotRow && !on) return;
  Colour(on ? highlightColor : defaultColor);
}

// Runs for each filled row on each refill, so repeated calls must be harmless: AddOutline skips an
// object that has a live outline, and removing from a label without one does nothing.
void PaytableBoardRow::SetProgressiveHighlight(bool state) {
  progressiveJackpotRow = state;
  Colour(state ? kProgressiveColor : defaultColor);
  for (engine::Text* label : {hitLabel, winLabel}) {
    if (!label) continue;
    if (state)
      AddOutline(label->Object(), kProgressiveOutlineColor);
    else
      RemoveOutline(label->Object());
  }
}

void PaytableBoardRow::AddOutline(engine::SceneObject& object, engine::Color color) {
  if (engine::Outline::LiveOn(object)) return;
  object.AddComponent<engine::Outline>().effectColor = color;
}

// A removed outline goes at the end of the frame; LiveOn no longer counts it, so a row switched
// off and on again within one frame gets a new one.
void PaytableBoardRow::RemoveOutline(engine::SceneObject& object) {
  for (engine::Outline* outline : object.GetComponents<engine::Outline>()) outline->Destroy();
}

// The lambdas call virtual handlers on this, so a derived board only overrides the ones it needs
// and does not subscribe again.
void KenoPaytableBoard::OnEnable() {
  subscriptions_.push_back(StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); }));
  subscriptions_.push_back(KenoGame::OnDisplayCard.Subscribe([this](KenoCard* card) { OnDisplayCard(card); }));
  subscriptions_.push_back(
      KenoGame::OnPaytableLoaded.Subscribe([this](const KenoPaytable* table) { OnUpdatePaytable(table); }));
  subscriptions_.push_back(KenoBetManager::OnBetChanged.Subscribe([this] { OnBetChanged(); }));
  subscriptions_.push_back(KenoGame::OnActiveCardPicksChanged.Subscribe([this](int picks) { OnUpdatePicks(picks); }));
  subscriptions_.push_back(KenoGame::OnMultiplierUpdated.Subscribe([this](int m) { OnMultiplierUpdated(m); }));
  subscriptions_.push_back(KenoGame::OnHit.Subscribe([this](KenoCard* card) { OnHit(card); }));
}

// Derived boards add their subscriptions to the same vector, so this one clear covers those too.
void KenoPaytableBoard::OnDisable() { subscriptions_.clear(); }

// Without a game the count is 0 and the multiplier below is 1, the neutral factor.
int SingleKenoPaytableBoard::Picks() const {
  const KenoGame* game = KenoGame::Instance();
  return game ? game->Picks() : 0;
}

int SingleKenoPaytableBoard::Multiplier() const {
  const KenoGame* game = KenoGame::Instance();
  return game ? game->Multiplier() : 1;
}

void SingleKenoPaytableBoard::OnEnable() {
  KenoPaytableBoard::OnEnable();
  // Jackpot, denomination and progressive-setting changes all change what the rows pay.
  subscriptions_.push_back(ProgressiveManager::onActivePotUpdated().Subscribe([this](std::int64_t) { Refresh(); }));
  subscriptions_.push_back(BetDenomSelectDialog::OnDenomChanged().Subscribe([this](std::int32_t) { Refresh(); }));
  subscriptions_.push_back(ProgressiveManager::onProgressiveEnabledChanged().Subscribe([this](bool) { Refresh(); }));
  subscriptions_.push_back(AppSettings::OnProgressiveJackpotsChanged.Subscribe([this](bool) { Refresh(); }));
  // JackpotApplies is false during an Ambrel bonus, so both ends of a bonus need a refill to swap
  // the last row between pot and plain pay.
  subscriptions_.push_back(AmbrelKenoGame::OnBonusStart.Subscribe([this](int) { Refresh(); }));
  subscriptions_.push_back(AmbrelKenoGame::OnBonusEnd.Subscribe([this] { Refresh(); }));
}

// UpdateLabelDisplays runs last, so the hit label reads "0" after Start, although HideHitLabel has
// just blanked it.
void SingleKenoPaytableBoard::Start() {
  if (pickedLabel) pickedLabel->text = "0";
  ClearBoard();
  HideHitLabel();
  UpdateLabelDisplays();
}

void SingleKenoPaytableBoard::OnStateBegins(State* state) {
  if (dynamic_cast<State::Draw*>(state))
    HideHitLabel();
  else if (dynamic_cast<State::Rollup*>(state))
    HighlightWin();
}

// A card restored with its saved marks raises no picks change, so its count is shown here.
void SingleKenoPaytableBoard::OnDisplayCard(KenoCard* card) {
  Refresh();
  HideHitLabel();
  if (pickedLabel && card) pickedLabel->text = std::to_string(card->Picked());
}

// The table is stored before Refresh because UpdateDisplay reads the member. With a null table the
// old rows stay but end up blank.
void SingleKenoPaytableBoard::OnUpdatePaytable(const KenoPaytable* table) {
  paytable = table;
  if (table) BuildRows(*table);
  Refresh();
}

void SingleKenoPaytableBoard::OnBetChanged() {
  Refresh();
  HideHitLabel();
}

// Uses the count carried by the event, not Picks(), so the list follows what was raised.
void SingleKenoPaytableBoard::OnUpdatePicks(int picks) {
  UpdateDisplay(picks, Multiplier());
  if (pickedLabel) pickedLabel->text = std::to_string(picks);
}

void SingleKenoPaytableBoard::OnMultiplierUpdated(int multiplier) { UpdateDisplay(Picks(), multiplier); }

// The count kept here is what HighlightWinRow searches for when the roll-up begins.
void SingleKenoPaytableBoard::OnHit(KenoCard* card) {
  if (!card) return;
  hits = card->Hits();
  if (hitLabel) hitLabel->text = std::to_string(hits);
}

// Zeroing hits also prevents a stale highlight: filled rows start at Hit 1, so a roll-up without a
// new hit event matches no row.
void SingleKenoPaytableBoard::HideHitLabel() {
  if (hitLabel) hitLabel->text.clear();
  hits = 0;
  StopHighlightWin();
}

void SingleKenoPaytableBoard::ClearBoard() {
  for (PaytableBoardRow* row : boardRows) row->ClearText();
}

// Stops the routine first, then resets the colours, because the flash may have been stopped in its
// lit half.
void SingleKenoPaytableBoard::StopHighlightWin() {
  if (flashWinsRoutine_.Running()) StopRoutine(flashWinsRoutine_);
  flashWinsRoutine_ = {};
  for (PaytableBoardRow* row : boardRows) row->Highlight(false);
}

// The pot replaces only the last entry, which means hitting each picked spot, and only at maximum
// bet. The config test must stand before config->game is read.
bool SingleKenoPaytableBoard::JackpotApplies(int picks, bool lastEntry) const {
  const KenoGameConfig* config = KenoGameConfig::Instance();
  const KenoBetManager* bets = KenoBetManager::Instance();
  return lastEntry && ProgressiveManager::Enabled() && config && GameManagement::GameHasProgressives(config->game) &&
         bets && bets->IsBetMax() && ProgressiveManager::KenoPicksValid(picks) && !KenoProgressives::IsAmbrelBonus();
}

// Example with 5 picks: entry index 3 is 4 hits, and if it pays 13 at bet 2 and multiplier 3, the
// row reads 4 and 78. A zero bet or a missing table leaves the board blank, because clearing comes
// before the early return.
void SingleKenoPaytableBoard::UpdateDisplay(int picks, int multiplier) {
  const KenoGame* game = KenoGame::Instance();
  const int bet = game ? game->CurrentBet() : 0;
  ClearBoard();
  if (bet == 0 || !paytable || (picks == 0 && !hideNoWinHits)) return;
  const KenoPaytable::Row& wins = paytable->GetWinsForPick(picks);
  const KenoGameConfig* config = KenoGameConfig::Instance();
  // The fallback game matters only to a subclass that overrides JackpotApplies, since the rule
  // above refuses the pot without a config.
  const Game configured = config ? config->game : Game::ClassicKeno;
  std::size_t index = 0;
  // Two counters: i walks the hit counts, index advances only when a row is used, so paying
  // entries are packed at the top without gaps. The second bound stops a pay row longer than the
  // board.
  for (std::size_t i = 0; i < wins.size() && index < boardRows.size(); ++i) {
    if (hideNoWinHits && wins[i] == 0) continue;
    PaytableBoardRow& row = *boardRows[index++];
    row.SetHit(static_cast<int>(i) + 1);
    const bool jackpot = JackpotApplies(picks, i + 1 == wins.size());
    if (jackpot)
      row.SetCustomWinText(KenoProgressives::GetSpecificJackpotWinFormattedString(
          configured, CreditManager::Denom(), picks, paytable));
    else
      row.SetWin(multiplier * bet * wins[i]);
    // Called with false as well, so a row that showed the pot for another pick count loses its red
    // and its outline when reused.
    row.SetProgressiveHighlight(jackpot);
  }
}

engine::Routine SingleKenoPaytableBoard::HighlightWinRow() {
  // The text test rejects rows left over from a longer list, which are blank but still carry their
  // old Hit.
  const auto found = std::find_if(boardRows.begin(), boardRows.end(), [this](const PaytableBoardRow* row) {
    return row->Hit == hits && !row->hitLabel->text.empty();
  });
  // A hit count that pays nothing has no listed row, so the routine ends here and IsFlashing turns
  // false.
  if (found == boardRows.end()) co_return;
  engine::Routine shown = ShowWinRow(**found);
  co_await shown;
}

engine::Routine SingleKenoPaytableBoard::ShowWinRow(PaytableBoardRow& row) {
  row.Highlight(true);
  // Without a state manager, or once another state is active, the wait is over and the flash
  // begins.
  co_await engine::While([] {
    const StateManager* machine = StateManager::_instance();
    return machine && dynamic_cast<State::Rollup*>(machine->ActiveState());
  });
  // Starts with off because the row is already lit. At a flashRate of 1 it goes dark after 1
  // second, lights at 2, and so on; the loop has no end of its own and relies on StopHighlightWin.
  for (bool on = false;; on = !on) {
    co_await engine::Seconds(flashRate);
    row.Highlight(on);
  }
}

// Stopping first keeps two flash routines from driving the rows at once.
void SingleKenoPaytableBoard::HighlightWin() {
  StopHighlightWin();
  flashWinsRoutine_ = StartRoutine(HighlightWinRow());
}

// The list is emptied before the template check, so a board without a template holds no pointers
// to destroyed rows. One row per pick count is enough: a table for up to 10 picks has at most 10
// hit counts to list.
void SingleKenoPaytableBoard::BuildRows(const KenoPaytable& table) {
  for (PaytableBoardRow* row : boardRows) row->Object().Destroy();
  boardRows.clear();
  if (!rowTemplate || !rowParent) return;
  for (std::size_t i = 0; i < table.paytable.size(); ++i) {
    engine::SceneObject& object = rowTemplate->Instantiate(*rowParent);
    // Numbered, so each row can be found by name.
    object.SetName(object.Name() + std::to_string(i));
    auto* row = object.GetComponent<PaytableBoardRow>();
    if (!row) continue;
    boardRows.push_back(row);
    // Must come before any highlight, as it records the colour to return to.
    row->SetHighlightColor(labelHighlightColor);
    row->ClearText();
  }
}

void SingleKenoPaytableBoard::UpdateLabelDisplays() {
  if (hitLabel) hitLabel->text = std::to_string(hits);
  if (pickedLabel) pickedLabel->text = std::to_string(Picks());
}
