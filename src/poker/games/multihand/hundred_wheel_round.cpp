/*
 * Ties the wheel bonus into the hundred-hand round. The dealer has the spins decided with the
 * draw, plays them after the hands are drawn and counts their win in the round's total. The win
 * display clears the bonus when a deal begins, and the roll-up clears the row badges when it ends.
 * These classes look the controller up at each use and skip the bonus when there is none, while
 * the panel follows it through two static events. The portrait dealer adds scrolling around the
 * draw and the bonus.
 */
#include "poker/games/multihand/hundred_wheel_round.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/scene_object.h"
#include "engine/selectable.h"
#include "engine/text.h"
#include "poker/core/eval_labels.h"
#include "poker/games/multihand/hundred_wheel_bonus_controller.h"
#include "poker/games/multihand/hundred_wheel_multipliers.h"
#include "poker/games/reels/pellmire_bonus_manager.h"
#include "poker/round/deal.h"
#include "poker/round/game_interface.h"
#include "poker/round/idle.h"
#include "shell/credit_counter.h"

// --- dealers ----------------------------------------------------------------------------------

std::int32_t HundredWheelDealer::TotalWin() const {
  const HundredWheelBonusController* bonus = HundredWheelBonusController::Instance();
  // The wheel win is read at each call and not stored here, so repeated calls can't add it twice.
  // Hands worth 300 and a wheel win of 700 give 1000.
  return CorlithDealer::TotalWin() + (bonus ? bonus->RoundWheelWin() : 0);
}

void HundredWheelDealer::OnDrawDecided() {
  if (HundredWheelBonusController* bonus = HundredWheelBonusController::Instance()) bonus->DecideSpins();
}

engine::Routine HundredWheelDealer::OnDrawComplete() {
  HundredWheelBonusController* bonus = HundredWheelBonusController::Instance();
  // With no marked hand the routine ends at once and the round goes on.
  if (bonus && bonus->NumActiveHands > 0) co_await bonus->PlayBonus();
}

engine::Routine HundredWheelDealer_Portrait::DrawHands() {
  BeginDraw();
  co_await DrawStartDelay();
  HandsDrawn = 0;
  const std::int32_t betHands = std::min(HandsBet(), NumHands());
  for (std::int32_t i = 0; i < betHands; ++i) {
    // Hand 0 is drawn before any announcement. Hand 1 then raises group 0 (1 / 10), hand 10 raises
    // group 1, and so on up to hand 90 with group 9. Each one adds a pause for the scroll.
    if (i == 1 || (i > 0 && i % 10 == 0)) {
      CorlithGameInterface_Portrait::onHandGroupChanged.Raise(i / 10);
      co_await engine::Seconds(GROUP_DEAL_DELAY);
    }
    Hands::Hand* hand = hands[static_cast<std::size_t>(i)];
    if (!hand) continue;
    StartRoutine(DrawHand(hand), "DrawHand");
    // The first hand is waited for even in turbo. The others then start without a wait, so
    // OnHandDrawn follows the start of their draw, not its end.
    if (i == 0 || !Turbo()) co_await WaitForHandDraw();
    OnHandDrawn(hand);
  }
  // Turbo can leave draws running after the loop, and the bonus must not start over them.
  co_await WaitForDrawToComplete();
  co_await OnDrawComplete();
  EndDraw();
  StateComplete();
}

engine::Routine HundredWheelDealer_Portrait::OnDrawComplete() {
  const HundredWheelBonusController* bonus = HundredWheelBonusController::Instance();
  if (!bonus || bonus->NumActiveHands <= 0) co_return;
  // The scroll callback shares ownership of the flag, so it can still write to it if this routine
  // is stopped before the list arrives.
  auto atTop = std::make_shared<bool>(false);
  const float p = CorlithGameInterface_Portrait::CurrScrollPosition();
  // The second argument is the distance still to go: from position 0.25 to the top it is 0.75.
  // StateComplete passes p for the way back to 0.
  CorlithGameInterface_Portrait::TweenToScrollPosition(1.0f, 1.0f - p, 1.0f, [atTop] { *atTop = true; });
  const bool* arrived = atTop.get();
  co_await engine::Until([arrived] { return *arrived; });
  co_await PlayBonusAtTop();
}

engine::Routine HundredWheelDealer_Portrait::PlayBonusAtTop() {
  if (HundredWheelBonusController* bonus = HundredWheelBonusController::Instance()) co_await bonus->PlayBonus();
}

void HundredWheelDealer_Portrait::StateComplete() {
  const float p = CorlithGameInterface_Portrait::CurrScrollPosition();
  // The scroll may outlast the dealer, so the callback checks this handle before it touches the
  // object. The qualified call goes straight to the inherited StateComplete; a virtual call would
  // land here again and start another scroll.
  const engine::Weak<engine::Component> self = Handle();
  CorlithGameInterface_Portrait::TweenToScrollPosition(0.0f, p, 1.0f, [this, self] {
    if (self) HundredWheelDealer::StateComplete();
  });
}

// --- roll-up ----------------------------------------------------------------------------------

void HundredWheelRollup::RollupComplete() {
  CorlithRollup::RollupComplete();
  if (const HundredWheelBonusController* bonus = HundredWheelBonusController::Instance())
    if (bonus->handMultipliers) bonus->handMultipliers->Clear();
}

// --- hands ------------------------------------------------------------------------------------

void HundredWheelHand::HighlightWins(bool greyed) {
  if (greyOut) greyOut->SetActive(greyed);
}

void HundredWheelHand_Portrait::HighlightWins(bool greyed) {
  // Replaces the inherited veil without calling it, so greyOut is not used here. A call with false
  // unlocks the buttons again.
  for (engine::Selectable* button : cardButtons)
    if (button) button->interactable = !greyed;
}

// --- win display ------------------------------------------------------------------------------

void HundredWheelWinDisplay::OnStateBegin(State* state) {
  if (dynamic_cast<Idle*>(state)) {
    OnRollupComplete();
  } else if (dynamic_cast<States::Deal*>(state)) {
    StopHighlightWins();
    // A deal opens a new round; without this the last wheel win would still count in the dealer's
    // TotalWin.
    if (HundredWheelBonusController* bonus = HundredWheelBonusController::Instance()) bonus->Clear();
  }
}

void HundredWheelWinDisplay::HighlightHand(Hands::Hand& hand, bool greyed) {
  // Hands of another type are left as they are.
  if (auto* wheelHand = dynamic_cast<HundredWheelHand*>(&hand)) wheelHand->HighlightWins(greyed);
}

bool HundredWheelWinDisplay::HandActivatesBonus(const Hands::Hand& hand) const {
  return PellmireBonusManager::HandActivatesBonus(hand);
}

void HundredWheelWinIndicator_Portrait::SetColor(engine::Color colour) {
  for (engine::Image* image : colorableImages)
    if (image) image->color = colour;
}

void HundredWheelWinIndicator_Portrait::SetEval(const std::string& text) {
  if (evalText) evalText->SetText(text);
}

void HundredWheelWinIndicator_Portrait::SetWin(const std::string& text) {
  if (winText) winText->SetText(text);
}

engine::SceneObject* HundredWheelWinDisplay_Portrait::CreateWinIndicator(EvalType eval) {
  if (!winIndicatorTemplate) return nullptr;
  engine::GridLayoutGroup* parent = ReturnParent();
  if (!parent) return nullptr;
  // An indicator that goes into a later column switches the display to the newest one. The routine
  // started for the previous indicator is stopped first, so that two don't drive the columns at
  // once.
  if (!columns.empty() && parent != columns.front()) {
    StopDisplayingColumns();
    if (columnRoutine_.Running()) StopRoutine(columnRoutine_);
    columnRoutine_ = StartRoutine(StartDisplayRoutineOnColumn(ColumnIndex()), "NewestColumn");
  }
  engine::SceneObject& object = engine::Instantiate(*winIndicatorTemplate, &parent->Object());
  // The copy is activated here, so the template itself can stay hidden.
  object.SetActive(true);
  if (auto* indicator = object.GetComponent<HundredWheelWinIndicator_Portrait>()) {
    indicator->SetColor(EvaluationColours::GetColour(eval));
    indicator->SetEval(EvalLabels::GetHandLabel(eval));
    indicator->SetWin(std::to_string(PayPerHand(eval)));
  }
  return &object;
}

// --- panel ------------------------------------------------------------------------------------

void HundredWheelGameInterface::OnEnable() {
  CorlithGameInterface::OnEnable();
  // The subscriptions live in wheelWired_, and clearing it in OnDisable ends them, so enabling the
  // panel again doesn't deliver each event twice.
  wheelWired_.push_back(HundredWheelBonusController::OnBonusRound.Subscribe([this](bool on) { OnBonusRoundChanged(on); }));
  wheelWired_.push_back(HundredWheelBonusController::OnWheelWinChange.Subscribe([this](int win) { OnWheelWinChanged(win); }));
}

void HundredWheelGameInterface::OnDisable() {
  CorlithGameInterface::OnDisable();
  wheelWired_.clear();
}

void HundredWheelGameInterface::OnBonusRoundChanged(bool active) {
  if (winLabel) winLabel->SetText(active ? "WHEEL WIN" : "WIN");
  if (wheelWinLabelBackground) wheelWinLabelBackground->SetActive(active);
}

void HundredWheelGameInterface::OnWheelWinChanged(int win) {
  if (!winCounter) return;
  // A win of 0 hides the counter. The value is set in both cases, so the counter doesn't come back
  // with an old number.
  winCounter->Show(win > 0);
  winCounter->SetValue(win);
}
