/*
 * Runs the wheel bonus from the first drawn hand to the round's wheel win. OnHandDrawn marks hands
 * as they come in, DecideSpins can draw the results ahead of the reveal, and PlayBonus splits the
 * marks into spins and plays them, taking decided results front first. Both splits use the same
 * cap and order, so results and queued spins pair up when both count the same hands. A bet,
 * paytable or denomination change wipes marks, decided results and win through Clear.
 */
#include "poker/games/multihand/hundred_wheel_bonus_controller.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/mask.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/multihand/corlith_round.h"
#include "poker/games/multihand/corlith_win_display.h"
#include "poker/games/multihand/hundred_wheel_audio.h"
#include "poker/games/multihand/hundred_wheel_config.h"
#include "poker/games/multihand/hundred_wheel_multipliers.h"
#include "poker/games/multihand/hundred_wheel_overlay.h"
#include "poker/games/multihand/hundred_wheel_stage.h"
#include "poker/games/reels/pellmire_bonus_manager.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "poker/round/bet_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/hands_bet_manager.h"
#include "shell/audio_controller.h"

namespace {

HundredWheelAudio* Audio() { return AudioController::Find<HundredWheelAudio>(); }

}  // namespace

void HundredWheelBonusController::SetWheelWin(std::int32_t win) {
  _wheelWin = win;
  OnWheelWinChange.Raise(win);
}

void HundredWheelBonusController::Awake() { instance_ = this; }

// Replaces the field's 100 entries with one per hand of the dealer. Without a dealer the vector is
// empty, and the bounds checks then leave every hand unmarked.
void HundredWheelBonusController::Start() {
  const Dealer* dealer = Dealer::_instance();
  activatingHands.assign(dealer ? static_cast<std::size_t>(std::max(dealer->NumHands(), 0)) : 0, false);
}

void HundredWheelBonusController::OnDestroy() {
  // Only the current holder clears the pointer, so a controller destroyed after another one woke
  // does not unset the newer one.
  if (instance_ == this) instance_ = nullptr;
}

void HundredWheelBonusController::OnEnable() {
  subscriptions_.push_back(BetManager::onBetChanged.Subscribe([this] { OnBetChanged(); }));
  subscriptions_.push_back(CorlithDealer::OnDrawnHand.Subscribe([this](int index) { OnHandDrawn(index); }));
  subscriptions_.push_back(PaytableController::onPaytableChanged.Subscribe([this](Paytable* p) { Clear(p); }));
  subscriptions_.push_back(BetDenomSelectDialog::OnDenomChanged().Subscribe([this](std::int32_t d) { Clear(d); }));
}

void HundredWheelBonusController::OnDisable() { subscriptions_.clear(); }

// Expects one call per hand between two clears: the count goes up on each call with a qualifying
// hand, whether or not its mark is already set.
void HundredWheelBonusController::OnHandDrawn(int index) {
  if (!IsEnabled) return;
  const Dealer* dealer = Dealer::_instance();
  if (dealer && index >= 0 && index < static_cast<int>(dealer->hands.size()) &&
      index < static_cast<int>(activatingHands.size())) {
    const Hands::Hand* hand = dealer->hands[static_cast<std::size_t>(index)];
    if (hand && PellmireBonusManager::HandActivatesBonus(*hand)) {
      activatingHands[static_cast<std::size_t>(index)] = true;
      ++NumActiveHands;
    }
  }
  // Badges show the count of a whole row, so they are refreshed only when a row of ten completes,
  // at index 9, 19, 29 and so on.
  if (IndexIsEndOfRow(index) && handMultipliers) handMultipliers->UpdateMultipliers();
}

bool HundredWheelBonusController::HandHasActivatedBonus(int index) const {
  if (index < 0 || index >= static_cast<int>(activatingHands.size())) return false;
  return activatingHands[static_cast<std::size_t>(index)];
}

void HundredWheelBonusController::ConsolidateAndQueueWheelSpins() {
  for (int n = NumActiveHands; n > 0;) {
    const int m = std::min(n, kMaxSpinMultiplier);
    wheelSpinQueue.push_back(m);
    n -= m;
  }
}

// Counts the qualifying hands itself instead of reading NumActiveHands, because the marks are set
// only as hands are revealed. Hands beyond the bet are left out. With no qualifying hand the spins
// still count as decided, so RoundWheelWin gives 0.
void HundredWheelBonusController::DecideSpins() {
  ForgetDecidedSpins();
  const Dealer* dealer = Dealer::_instance();
  if (!IsEnabled || !dealer) return;
  int active = 0;
  const std::size_t count = std::min(dealer->hands.size(), activatingHands.size());
  for (std::size_t i = 0; i < count && static_cast<int>(i) < std::min(dealer->HandsBet(), dealer->NumHands()); ++i)
    if (const Hands::Hand* hand = dealer->hands[i]; hand && PellmireBonusManager::HandActivatesBonus(*hand)) ++active;
  std::int64_t total = 0;
  for (int n = active; n > 0;) {
    const int m = std::min(n, kMaxSpinMultiplier);
    decidedSpins_.push_back(GetWheelWin(m));
    total += decidedSpins_.back().value;
    n -= m;
  }
  decidedWheelWin_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, INT32_MAX));
  spinsDecided_ = true;
}

HundredWheelBonusController::WinData HundredWheelBonusController::NextWheelWin(int multiplier) {
  // With no decided result left the spin is drawn on the spot, so PlayBonus also works without
  // DecideSpins.
  if (decidedSpins_.empty()) return GetWheelWin(multiplier);
  const WinData result = decidedSpins_.front();
  decidedSpins_.pop_front();
  return result;
}

void HundredWheelBonusController::ForgetDecidedSpins() {
  decidedSpins_.clear();
  decidedWheelWin_ = 0;
  spinsDecided_ = false;
}

// Walks the weights until their running sum passes the drawn number. The default weights add up to
// 116; a draw of 35 is not below 26 or 34 but is below 44, so it gives index 2, worth 175, or 525
// at multiplier 3. A segment of weight 0 is never picked.
HundredWheelBonusController::WinData HundredWheelBonusController::GetWheelWin(int multiplier) const {
  const HundredWheelConfig::SegmentTable& table = HundredWheelConfig::CurrentWheelConfig();
  std::int64_t total = 0;
  for (const auto& segment : table) total += segment.weight;
  if (total > 0 && total <= INT32_MAX) {
    const int r = engine::Random::Range(0, static_cast<int>(total));
    std::int64_t running = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
      running += table[i].weight;
      if (r < running) return {static_cast<std::int32_t>(i), multiplier * table[i].value};
    }
  }
  // The tables in force are checked when they are taken, so this is never reached.
  throw std::logic_error("Unable to generate wheel weight, this shouldn't happen");
}

// The current spin has already left the queue, hence the 1 added. 23 marked hands queue 10, 10 and
// 3: the second spin announces 1 at 10X and the third 1 at 3X. The final-spin text needs an empty
// queue and an unchanged multiplier, as in the second spin of 20 hands.
std::string HundredWheelBonusController::SpinMessage(int multiplier, const std::deque<int>& queued,
                                                     bool isNewMultiplier) {
  if (queued.empty() && !isNewMultiplier) return "FINAL SPIN!";
  const auto same = std::count(queued.begin(), queued.end(), multiplier);
  return fmt::format("{0} MORE SPINS at {1}X MULTIPLIER", 1 + same, multiplier);
}

engine::Routine HundredWheelBonusController::PlayBonus() {
  CorlithWinDisplay* winDisplay = CorlithWinDisplay::Instance();
  if (winDisplay) {
    winDisplay->SetWinGroups();
    winDisplay->HighlightWheelWins();
  }
  if (HundredWheelAudio* audio = Audio()) audio->PlayBonusActive();
  OnBonusRound.Raise(true);
  SetWheelWin(0);
  // Builds the queue from NumActiveHands, so the marks must still be set here; they are cleared
  // only after the last spin.
  ConsolidateAndQueueWheelSpins();
  if (wheelController) wheelController->SetMultiplier(1);
  ShowMessageLine(true);
  SetMessage("WHEEL BONUS TRIGGERED!", false);
  if (handMultipliers) co_await handMultipliers->PlaySparkleAnimations();

  if (wheelOverlay) co_await wheelOverlay->PlayIntro(NumActiveHands);

  // The mask goes off before the wheel comes in and back on only after it has left, or it would
  // clip the moving wheel.
  SetMaskEnabled(false);
  SetMessage("WHEEL VALUES BOOSTED", false);
  if (wheelController) co_await wheelController->SetOnScreen(true);

  if (multipliersAnimator) co_await multipliersAnimator->AnimateFromHandsToWheel(handMultipliers, wheelController);

  bool isFirstSpin = true;
  int previousMultiplier = -1;
  while (!wheelSpinQueue.empty()) {
    const int m = wheelSpinQueue.front();
    wheelSpinQueue.pop_front();
    const bool isNewMultiplier = m != previousMultiplier;
    if (isNewMultiplier || isFirstSpin) {
      // A changed multiplier gets the boost, except a later drop to 1: with 11 marked hands the
      // second spin goes straight to the wheel's own change from 10 to 1.
      if ((m != 1 || isFirstSpin) && wheelOverlay) co_await wheelOverlay->PlayBoost(m);
      if (wheelController) co_await wheelController->AnimateMultiplier(m);
    }
    if (isFirstSpin)
      SetMessage("SWIPE TO SPIN!", true);
    else
      SetMessage(SpinMessage(m, wheelSpinQueue, isNewMultiplier), false);
    if (HundredWheelAudio* audio = Audio()) audio->PlaySpinWaiting();
    const WinData result = NextWheelWin(m);
    if (wheelController) co_await wheelController->Spin(result.index, [this] { SetMessage("GOOD LUCK!", false); });

    // The overlay reports this spin's win alone, so the earlier sum is added to each shown value:
    // after 1750, a spin worth 525 ends at 2275.
    const std::int32_t startingWheelWin = WheelWin();
    SetMessage("", false);
    if (wheelOverlay)
      co_await wheelOverlay->PlayWin(result.value, [this, startingWheelWin](int shown) { SetWheelWin(startingWheelWin + shown); });
    // Exact whatever the count-up showed, also after a skipped roll-up.
    SetWheelWin(startingWheelWin + result.value);
    previousMultiplier = m;
    isFirstSpin = false;
  }

  if (HundredWheelAudio* audio = Audio()) audio->PlayWheelUp();
  if (wheelController) co_await wheelController->SetOnScreen(false);

  SetMaskEnabled(true);
  SetMessage(fmt::format("Wheel Win: {0}", WheelWin()), true);
  OnBonusRound.Raise(false);
  // The display can go away or be replaced during the waits, so the kept pointer is used only if
  // it is still the current instance.
  if (winDisplay && CorlithWinDisplay::Instance() == winDisplay) winDisplay->ClearHighlights();
  ClearMultipliers();
  // WheelWin holds the whole sum by now, so RoundWheelWin can fall back to it once the decided
  // spins are dropped.
  ForgetDecidedSpins();
}

void HundredWheelBonusController::Clear() {
  ClearMultipliers();
  ForgetDecidedSpins();
  SetWheelWin(0);
  SetMessage("", false);
  ShowMessageLine(false);
}

void HundredWheelBonusController::Clear(int /*denomination*/) { Clear(); }
void HundredWheelBonusController::Clear(Paytable* /*paytable*/) { Clear(); }

void HundredWheelBonusController::ClearMultipliers() {
  std::fill(activatingHands.begin(), activatingHands.end(), false);
  NumActiveHands = 0;
  if (handMultipliers) handMultipliers->Clear();
}

void HundredWheelBonusController::OnBetChanged() {
  const HandsBetManager* bets = HandsBetManager::_instance();
  IsEnabled = bets && bets->BonusBetPerHand != 0;
  Clear();
}

void HundredWheelBonusController::SetMessage(const std::string& text, bool flash) {
  if (messageController) messageController->SetMessage(text, flash);
}

void HundredWheelBonusController::ShowMessageLine(bool show) {
  if (messageController) messageController->Object().SetActive(show);
}

void HundredWheelBonusController::SetMaskEnabled(bool enabled) {
  if (rectMask) rectMask->SetEnabled(enabled);
}
