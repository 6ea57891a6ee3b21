/*
 * Collects the results of a draw into counted indicators, spreads them over columns that take
 * turns on screen, and between rounds steps through the winning hands group by group. AddWin feeds
 * the indicators; a change of bet, denomination, paytable or card back empties them through Reset,
 * since the pays or pictures shown would no longer fit. State changes drive the highlights: Idle
 * builds the groups and starts the cycle, Deal ends it. Two separate routines run these cycles,
 * and each is stopped before a new one takes its handle. The indicator list and the display
 * instance are static, so they are cleared along with the component's life.
 */
#include "poker/games/multihand/corlith_win_display.h"

#include <algorithm>
#include <string>

#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/eval_labels.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/multihand/corlith_hand_views.h"
#include "poker/games/multihand/lumbreck_evaluator.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "poker/round/bet_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/deal.h"
#include "poker/round/hand.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/idle.h"
#include "poker/round/settings_events.h"
#include "poker/round/state_manager.h"
#include "shell/log_manager.h"

namespace {

// Returns null when the object has too few children or the child carries no text, so callers test
// the result and a sparser template still works.
engine::Text* TextOfChild(engine::SceneObject& object, int child) {
  if (child >= object.ChildCount()) return nullptr;
  return object.Child(child).GetComponent<engine::Text>();
}

// Indicators on their way out are switched off first, so a column counts only live ones.
int LiveChildren(const engine::SceneObject& column) {
  // Looks at each child's own active flag, so indicators in a column that is hidden at the moment
  // still count as taking up room.
  int live = 0;
  for (const auto& child : column.Children())
    if (child->ActiveSelf()) ++live;
  return live;
}

// Returns a copy of the list, empty without a dealer. Slots may still be null, so callers check
// each entry.
std::vector<Hands::Hand*> DealerHands() {
  const Dealer* dealer = Dealer::_instance();
  return dealer ? dealer->hands : std::vector<Hands::Hand*>{};
}

}  // namespace

// --- colours ---

engine::Color EvaluationColours::GetColour(EvalType eval) {
  // A missing colour table is logged, while a result that no pair lists quietly gets white. The
  // first pair naming the result wins, and its alpha is replaced by 1 so that the indicator is
  // always opaque.
  if (!instance_) {
    LogManager::LogError("GLMColors not found.");
    return engine::Color::White();
  }
  for (const ColourPair& pair : instance_->colourPairs)
    if (std::find(pair.evals.begin(), pair.evals.end(), eval) != pair.evals.end())
      return {pair.colour.r, pair.colour.g, pair.colour.b, 1.0f};
  return engine::Color::White();
}

// --- one indicator ---

CorlithWinIndicator::CorlithWinIndicator(EvalType eval, engine::SceneObject* objectInScene, int startingAmount)
    : eval_(eval), object_(objectInScene) {
  // The text must be found before the amount is set, or the starting amount would be stored but
  // not shown.
  if (object_) _amountText = TextOfChild(*object_, 3);
  SetAmountPresent(startingAmount);
}

void CorlithWinIndicator::SetAmountPresent(int amount) {
  _amountPresent = amount;
  if (_amountText) _amountText->SetText(std::to_string(amount));
}

// --- display ---

void CorlithWinDisplay::ResetForTests() {
  instance_ = nullptr;
  winIndicators_.clear();
}

void CorlithWinDisplay::Awake() {
  instance_ = this;
  winIndicators_.clear();
}

void CorlithWinDisplay::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
  winIndicators_.clear();
}

void CorlithWinDisplay::OnEnable() {
  // Emptying the list first keeps a repeated enable from leaving two handlers for one event. The
  // handlers capture this, so OnDisable drops them all.
  subscriptions_.clear();
  subscriptions_.push_back(BetDenomSelectDialog::OnDenomChanged().Subscribe([this](int) { Reset(); }));
  subscriptions_.push_back(BetManager::onBetChanged.Subscribe([this] { Reset(); }));
  subscriptions_.push_back(StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegin(state); }));
  subscriptions_.push_back(PaytableController::onPaytableChanged.Subscribe([this](Paytable*) { Reset(); }));
  if (SettingsEvents* events = SettingsEvents::Instance())
    subscriptions_.push_back(events->OnSeasonalCardBackChanged.Subscribe([this](bool) { Reset(); }));
}

void CorlithWinDisplay::OnDisable() { subscriptions_.clear(); }

// Counts a repeated result on its existing indicator and creates one only for a new result. The
// entry is stored even when no object could be made, so counting goes on without a column and the
// missing-column error is logged once for that result.
void CorlithWinDisplay::AddWin(EvalType eval) {
  for (CorlithWinIndicator& indicator : winIndicators_) {
    if (indicator.Eval() != eval) continue;
    indicator.SetAmountPresent(indicator.AmountPresent() + 1);
    return;
  }
  engine::SceneObject* object = CreateWinIndicator(eval);
  winIndicators_.emplace_back(eval, object, 1);
}

// Prices one hand at the current bet, times the main hand's multiplier. At the maximum bet the
// paytable's own maximum pay applies; otherwise the bet per hand is used, or 1 without a hands-bet
// manager. With no active paytable the price is 0.
std::int64_t CorlithWinDisplay::PayPerHand(EvalType eval) {
  const Paytable* paytable = PaytableController::Active();
  if (!paytable) return 0;
  // The hand is paid as the four it completes; the schedules carry no row of its own.
  const EvalType paid = LBEvaluator::GetNonLBEvalForLB(eval);
  const BetManager* bets = BetManager::_instance();
  const bool isBetMax = bets && bets->IsBetMax();
  const HandsBetManager* handsBets = HandsBetManager::_instance();
  const std::int64_t pay = isBetMax ? paytable->CalculateWin(paid, true)
                                    : paytable->CalculateWin(paid, handsBets ? handsBets->TotalBetPerHand() : 1);
  const std::vector<Hands::Hand*> hands = DealerHands();
  const std::int64_t multiplier = !hands.empty() && hands.front() ? hands.front()->GetMultiplier(isBetMax) : 1;
  return pay * multiplier;
}

// Columns fill in order, and the first with room is taken. With three to a column, the fourth
// distinct result goes to the second.
engine::GridLayoutGroup* CorlithWinDisplay::ReturnParent() const {
  for (engine::GridLayoutGroup* column : columns)
    if (column && LiveChildren(column->Object()) < AmountOfChildrenInColumn) return column;
  LogManager::LogError("Not enough columns assigned. Returned null.");
  return nullptr;
}

engine::SceneObject* CorlithWinDisplay::CreateWinIndicator(EvalType eval) {
  engine::GridLayoutGroup* parent = ReturnParent();
  if (!parent || !winIndicatorTemplate) return nullptr;
  // The first column is on show from the start, so only a result placed beyond it interrupts the
  // cycle to bring another column up.
  if (!columns.empty() && parent != columns.front()) {
    StopDisplayingColumns();
    displayColumns_ = StartRoutine(StartDisplayRoutineOnColumn(_columnIndex), "NewestColumn");
  }
  engine::SceneObject& object = engine::Instantiate(*winIndicatorTemplate, &parent->Object());
  // The copy must be active to count in LiveChildren; an inactive one would leave its column
  // looking as if it still had room.
  object.SetActive(true);
  if (auto* image = object.GetComponent<engine::Image>()) image->color = EvaluationColours::GetColour(eval);
  if (engine::Text* label = TextOfChild(object, 1)) label->SetText(EvalLabels::GetHandLabel(eval, false));
  if (engine::Text* pay = TextOfChild(object, 2)) pay->SetText(std::to_string(PayPerHand(eval)));
  return &object;
}

// --- columns ---

void CorlithWinDisplay::ShowOnlyColumn(int index) {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i]) columns[i]->Object().SetActive(static_cast<int>(i) == index);
}

engine::Routine CorlithWinDisplay::StartDisplayRoutineOnColumn(int index) {
  ShowOnlyColumn(index);
  co_await engine::Seconds(TimeBetweenColumnDisplays);
  StartDisplayingAlternateColumns();
}

void CorlithWinDisplay::StartDisplayingAlternateColumns() {
  if (winIndicators_.empty() || !IsActiveAndEnabled()) return;
  StopDisplayingColumns();
  displayColumns_ = StartRoutine(DisplayColumnsCycle(), "DisplayColumns");
}

engine::Routine CorlithWinDisplay::DisplayColumnsCycle() {
  // Empty columns are passed over without a wait, so with results in the first two columns the
  // display swaps between just those.
  bool shownAny = false;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (!columns[i] || LiveChildren(columns[i]->Object()) == 0) continue;
    ShowOnlyColumn(static_cast<int>(i));
    shownAny = true;
    co_await engine::Seconds(TimeBetweenColumnDisplays);
  }
  // Without a shown column the cycle would restart within the same frame for ever.
  if (!shownAny) co_return;
  StartDisplayingAlternateColumns();
}

void CorlithWinDisplay::StopDisplayingColumns() {
  displayColumns_.Stop();
  displayColumns_ = {};
}

void CorlithWinDisplay::Reset() {
  // Starts at 1 to leave out the main hand; the cast then picks the hands whose interface is a
  // mini-hand one, as only those have the background to restore.
  const std::vector<Hands::Hand*> hands = DealerHands();
  for (std::size_t i = 1; i < hands.size(); ++i) {
    Hands::Hand* hand = hands[i];
    if (!hand) continue;
    if (auto* mini = dynamic_cast<MiniHandInterface*>(hand->Interface)) mini->ResetBackground();
  }
  // The column cycle is stopped before the first column is put back, or it could switch to an
  // emptied column afterwards.
  StopDisplayingColumns();
  for (CorlithWinIndicator& indicator : winIndicators_) {
    if (!indicator.ObjectInScene()) continue;
    indicator.ObjectInScene()->SetActive(false);
    indicator.ObjectInScene()->Destroy();
  }
  winIndicators_.clear();
  ShowOnlyColumn(0);
  StopHighlightWins();
}

// --- groups and highlights ---

void CorlithWinDisplay::OnStateBegin(State* state) {
  if (dynamic_cast<Idle*>(state))
    OnRollupComplete();
  else if (dynamic_cast<States::Deal*>(state))
    StopHighlightWins();
}

void CorlithWinDisplay::OnRollupComplete() {
  SetWinGroups();
  if (winGroups.empty() || !IsActiveAndEnabled()) return;
  highlightWinsRoutine_.Stop();
  highlightWinsRoutine_ = StartRoutine(HighlightWinsCycle(), "HighlightWins");
}

// Groups follow the order in which their first hand appears. Hands of flush, none, two pair, flush
// give flush with {0, 3} and then two pair with {2}.
void CorlithWinDisplay::SetWinGroups() {
  winGroups.clear();
  const std::vector<Hands::Hand*> hands = DealerHands();
  for (std::size_t i = 0; i < hands.size(); ++i) {
    if (!hands[i] || hands[i]->Eval == EvalType::None) continue;
    const EvalType eval = hands[i]->Eval;
    auto group = std::find_if(winGroups.begin(), winGroups.end(), [eval](const CorlithWinGroup& g) { return g.eval == eval; });
    if (group == winGroups.end()) group = winGroups.insert(winGroups.end(), CorlithWinGroup{eval, {}});
    group->indices.push_back(static_cast<int>(i));
  }
}

// For each group in turn, marks the hands outside it for one rollupDelay and unmarks them for
// another, then wraps to the first group. Both steps use the same list, taken before the waits, so
// exactly the hands marked are unmarked again.
engine::Routine CorlithWinDisplay::HighlightWinsCycle() {
  std::size_t g = 0;
  while (true) {
    if (g >= winGroups.size()) g = 0;
    if (winGroups.empty()) co_return;
    const std::vector<int>& members = winGroups[g].indices;
    std::vector<Hands::Hand*> others;
    const std::vector<Hands::Hand*> hands = DealerHands();
    for (std::size_t i = 0; i < hands.size(); ++i)
      if (hands[i] && std::find(members.begin(), members.end(), static_cast<int>(i)) == members.end())
        others.push_back(hands[i]);
    for (Hands::Hand* hand : others) HighlightHand(*hand, true);
    co_await engine::Seconds(rollupDelay);
    for (Hands::Hand* hand : others) HighlightHand(*hand, false);
    co_await engine::Seconds(rollupDelay);
    ++g;
  }
}

// The routine may be stopped while hands are still marked, and it would never reach its own
// unmarking step, so the marks are cleared here.
void CorlithWinDisplay::StopHighlightWins() {
  highlightWinsRoutine_.Stop();
  highlightWinsRoutine_ = {};
  ClearHighlights();
}

void CorlithWinDisplay::ClearHighlights() {
  for (Hands::Hand* hand : DealerHands())
    if (hand) HighlightHand(*hand, false);
}

// Marks the hands that do not activate the bonus, in the same sense as the cycle above: the mark
// goes on the hands that are not the ones to look at.
void CorlithWinDisplay::HighlightWheelWins() {
  for (Hands::Hand* hand : DealerHands())
    if (hand && !HandActivatesBonus(*hand)) HighlightHand(*hand, true);
}
