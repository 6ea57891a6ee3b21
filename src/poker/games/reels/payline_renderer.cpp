/*
 * Shows pay lines by reacting to events: a change of lines, bet or denomination resets the
 * display, and the start of a deal, roll-up or idle state picks what is drawn next. Wins come from
 * the evaluator on the same object. CycleRoutine walks through them and starts a separate
 * FlashRoutine for each, waiting until it has finished. The two handles are shared state, so
 * whatever starts a new cycle or resets the display must stop both routines first.
 */
#include "poker/games/reels/payline_renderer.h"

#include <fmt/format.h>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/eval_labels.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/payline_card_highlighter.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/games/reels/spin_states.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "poker/round/bet_manager.h"
#include "poker/round/idle.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"

void PaylineRenderer::Awake() {
  // A box set in the scene wins; only without one does the text's parent serve, and HideEvalText
  // then switches that whole parent off.
  if (!evalObj && evalText && evalText->Object().Parent()) evalObj = evalText->Object().Parent();
  _evaluator = GetComponent<PaylineEvaluator>();
  if (engine::SceneObject* parent = Object().Parent())
    _cardHighlighter = parent->GetComponentInChildren<PaylineCardHighlighter>(true);
}

void PaylineRenderer::OnEnable() {
  // The callbacks capture this, so the subscriptions are held only while the component is enabled
  // and OnDisable drops all four.
  linesChanged_ = LineBetManager::onLinesBetChanged.Subscribe([this](std::int32_t n) { OnLinesBetChanged(n); });
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { StopPayLines(); });
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* s) { StateBegins(s); });
  denomChanged_ = BetDenomSelectDialog::OnDenomChanged().Subscribe([this](std::int32_t) { StopPayLines(); });
}

void PaylineRenderer::OnDisable() {
  linesChanged_.Reset();
  betChanged_.Reset();
  stateBegins_.Reset();
  denomChanged_.Reset();
}

int PaylineRenderer::LinesPlayed() {
  const LineBetManager* bets = LineBetManager::_instance();
  return bets ? bets->LinesBet() : 0;
}

PaylineConfig* PaylineRenderer::Line(int index) {
  // Null for an index outside the list lets callers loop up to the lines bet even when fewer lines
  // are configured.
  return index >= 0 && index < static_cast<int>(paylines.size()) ? &paylines[static_cast<std::size_t>(index)] : nullptr;
}

void PaylineRenderer::Init() {
  for (PaylineConfig& line : paylines) line.Initialise();
  HideEvalText();
}

void PaylineRenderer::SetActive(bool active, bool hidePaylinesForInitialGameState) {
  // Must be set before OnLinesBetChanged below, which returns at once while the renderer is
  // inactive.
  _active = active;
  if (!active) {
    // Stopping a cycle lights the markers of the played lines, so the fading hide has to come
    // after it.
    ForceStopCyclePaylines();
    HideAllPaylines(true);
    return;
  }
  OnLinesBetChanged(LinesPlayed());
  // Takes away only the drawings; the markers lit a moment ago stay lit, so the player still sees
  // which lines are in play.
  if (hidePaylinesForInitialGameState) HideActivePayLines(LinesPlayed());
}

void PaylineRenderer::OnLinesBetChanged(int lines) {
  // A change that arrives while inactive is dropped without loss: SetActive(true) calls in again
  // with the current number of lines.
  if (!_active) return;
  ForceStopCyclePaylines();
  enabledLines_ = lines;
  HideAllPaylines(true);
  ShowActivePayLines(lines);
}

void PaylineRenderer::ShowActivePayLines(int lines) {
  for (int i = 0; i < lines; ++i)
    if (PaylineConfig* line = Line(i)) ShowPayline(*line);
}

void PaylineRenderer::HideActivePayLines(int lines) {
  for (int i = 0; i < lines; ++i)
    if (PaylineConfig* line = Line(i)) line->Hide(false);
}

void PaylineRenderer::ShowPayline(PaylineConfig& line) {
  line.Show();
  line.HighlightMarker();
}

void PaylineRenderer::HidePayline(PaylineConfig& line, bool fade) { line.Hide(fade); }

void PaylineRenderer::ShowPaylineForWin(const PaylineWinInfo& win) {
  if (PaylineConfig* line = Line(win.paylineIndex)) ShowPayline(*line);
}

void PaylineRenderer::HideAllPaylines(bool fadeMarker) {
  if (_cardHighlighter) _cardHighlighter->Hide();
  for (PaylineConfig& line : paylines) line.Hide(fadeMarker);
  // Raised last, when the outlines and all lines are already hidden, so listeners see the finished
  // state.
  OnHideAllLines.Raise();
}

void PaylineRenderer::HighlightAllMarkers() {
  const int played = LinesPlayed();
  for (int i = 0; i < played; ++i)
    if (PaylineConfig* line = Line(i)) line->HighlightMarker();
}

void PaylineRenderer::FadeAllMarkers() {
  for (PaylineConfig& line : paylines) line.FadeMarker();
}

void PaylineRenderer::ForceStopCyclePaylines() {
  if (!cycleStarted_) return;
  // The flash is a routine of its own; ending only the cycle would leave it drawing the current
  // line until its flashes ran out.
  StopRoutine(winCycleRoutine);
  StopRoutine(activeFlashRoutine);
  winCycleRoutine = {};
  activeFlashRoutine = {};
  HideAllPaylines(false);
  HideEvalText();
  HighlightAllMarkers();
}

void PaylineRenderer::StopPayLines() {
  ForceStopCyclePaylines();
  const LineBetManager* bets = LineBetManager::_instance();
  const int betPerLine = bets ? bets->BetPerLine() : 0;
  // Covers the unplayed lines too, so their labels already hold the right bet when more lines are
  // switched on.
  for (PaylineConfig& line : paylines) line.UpdateBetLabel(betPerLine);
}

void PaylineRenderer::CycleWinningPaylines(std::vector<PaylineWinInfo> wins) {
  HideAllPaylines(false);
  // An older cycle must end before the new one starts, or two loops would overwrite the same
  // activeFlashRoutine.
  StopRoutine(winCycleRoutine);
  StopRoutine(activeFlashRoutine);
  cycleStarted_ = true;
  // The list moves into the routine's own frame, so clearing or refilling the evaluator's results
  // does not disturb a running cycle.
  winCycleRoutine = StartRoutine(CycleRoutine(std::move(wins)), "CycleWinningPaylines");
}

void PaylineRenderer::CycleWinningPaylines() {
  CycleWinningPaylines(_evaluator ? _evaluator->WinInfos() : std::vector<PaylineWinInfo>{});
}

engine::Routine PaylineRenderer::CycleRoutine(std::vector<PaylineWinInfo> wins) {
  // An empty list has nothing to show, and going round it would never wait.
  if (wins.empty()) {
    HideEvalText();
    co_return;
  }
  for (std::size_t index = 0;; ++index) {
    // Wraps round by hand: with two wins the index runs 0, 1, 2, and the 2 becomes 0 again before
    // it is used. Without infinite flashing the routine ends here after one pass.
    if (index == wins.size()) {
      if (!winningLinesInfiniteFlash) {
        HideEvalText();
        co_return;
      }
      index = 0;
    }
    // The reference stays valid across the wait because the list belongs to this routine and is
    // not changed.
    const PaylineWinInfo& win = wins[index];
    OnShowWinningsLine.Raise(win);
    ShowEvalText(win);
    activeFlashRoutine = StartRoutine(FlashRoutine(win), "FlashPayline");
    // Holds the next win back until this one has flashed: 6 flashes of 0.3 seconds on and 0.3 off,
    // about 3.6 seconds per line.
    co_await engine::While([this] { return activeFlashRoutine.Running(); });
    activeFlashRoutine = {};
    if (PaylineConfig* line = Line(win.paylineIndex)) line->Hide(false);
  }
}

engine::Routine PaylineRenderer::FlashRoutine(PaylineWinInfo win) {
  // The pointer is kept across the waits below, so paylines must not be resized while a flash
  // runs.
  PaylineConfig* line = Line(win.paylineIndex);
  for (int flash = 0; flash < NUM_FLASHES; ++flash) {
    if (line) line->Show();
    if (_cardHighlighter && line) _cardHighlighter->ShowPayline(*line, win.relevantSymbolsForWin);
    ShowSpinUIEvalText(true);
    co_await engine::Seconds(FLASH_TIME);
    if (line) line->Hide(false);
    if (_cardHighlighter) _cardHighlighter->Hide();
    ShowSpinUIEvalText(false);
    co_await engine::Seconds(FLASH_TIME);
  }
}

void PaylineRenderer::HideEvalText() {
  if (evalObj) {
    if (evalText) evalText->SetText("");
    if (winningsText) winningsText->SetText("");
    evalObj->SetActive(false);
  }
  // Outside the check above because the panel's win line may exist without an evaluation box.
  ShowSpinUIEvalText(false);
}

void PaylineRenderer::SetSpinUIEvalText(const std::string& text, engine::Color colour) {
  if (!spinUIEvalText) return;
  spinUIEvalText->SetText(text);
  spinUIEvalText->color = colour;
}

void PaylineRenderer::ShowSpinUIEvalText(bool show) {
  if (spinUIEvalText) spinUIEvalText->Object().SetActive(show);
}

engine::RectTransform* PaylineRenderer::GetCard(int row, int column) const {
  return HandInterface ? HandInterface->GetCardTransform(row, column) : nullptr;
}

void PaylineRenderer::ShowEvalText(const PaylineWinInfo& win) {
  const PaylineConfig* line = Line(win.paylineIndex);
  // An unknown line leaves both the box and the panel text as they were.
  if (!line) return;
  if (evalObj) {
    if (const engine::RectTransform* anchor = GetCard(line->evalBoxHandIndex, 2))
      if (engine::RectTransform* box = evalObj->Rect()) box->SetPosition(anchor->Position());
    if (evalBox) evalBox->color = line->lineColor;
    if (evalText)
      evalText->SetText(UseMultiLineEvalText ? EvalLabels::GetMultiLineHandLabel(win.eval)
                                             : EvalLabels::GetHandLabel(win.eval));
    if (winningsText)
      winningsText->SetText(win.Multiplier < 2
                                ? std::to_string(win.wins)
                                : fmt::format("{0} x {1} = {2}", win.wins / win.Multiplier, win.Multiplier, win.wins));
    evalObj->SetActive(true);
  }
  // The panel always takes the single-line label, whatever UseMultiLineEvalText says, and is
  // filled even when there is no box.
  SetSpinUIEvalText(fmt::format("{0} PAYS {1}", EvalLabels::GetHandLabel(win.eval), win.wins), line->lineColor);
}

void PaylineRenderer::StateBegins(State* state) {
  if (dynamic_cast<SpinDealState*>(state)) {
    ForceStopCyclePaylines();
    // Also needed when no cycle was ever started: ForceStopCyclePaylines then does nothing, and
    // lines shown before the deal would stay on screen.
    HideAllPaylines(false);
  } else if (dynamic_cast<States::Rollup*>(state)) {
    // Works on a copy, so a listener that clears the evaluator's results cannot invalidate the
    // list being walked or raised.
    const std::vector<PaylineWinInfo> wins = _evaluator ? _evaluator->WinInfos() : std::vector<PaylineWinInfo>{};
    for (const PaylineWinInfo& win : wins)
      if (PaylineConfig* line = Line(win.paylineIndex)) line->Show();
    OnShowAllWinningsLines.Raise(wins);
  } else if (dynamic_cast<Idle*>(state)) {
    // Only this branch asks for _active. The check for wins keeps an idle start without any from
    // hiding the played lines, which starting a cycle does first.
    if (_active && _evaluator && !_evaluator->WinInfos().empty()) CycleWinningPaylines(_evaluator->WinInfos());
  }
}
