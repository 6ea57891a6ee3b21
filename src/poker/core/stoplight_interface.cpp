/*
 * Judges the player's holds in the main hand and reports the verdict. ProcessHand asks the advisor
 * for the best (green) and second-rank (yellow) holds, compares them with the held flags, updates
 * the stored counts and lights the lamp. A wrong first attempt keeps the hold phase open for one
 * more try, and Reset starts the next deal afresh. Paytable changes and the closing of the game
 * menu decide through OnPaytableChanged whether the panel judges at all. The displayed numbers are
 * read back from stored settings, so counts must be stored before the display is updated.
 */
#include "poker/core/stoplight_interface.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/formats.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/stoplight_binding.h"
#include "poker/core/stoplight_hand.h"
#include "poker/core/stoplight_view.h"
#include "poker/core/traffic_light.h"
#include "poker/round/dealer.h"
#include "poker/round/hand.h"
#include "poker/round/side_cat_controller.h"
#include "services/gameserver/contest_controller.h"
#include "shell/game_menu_signals.h"
#include "shell/screen_safe_area.h"

namespace {

// The first of the dealer's hands is the one judged; null means there is nothing to judge.
const Hands::Hand* MainHand() {
  const Dealer* dealer = Dealer::_instance();
  if (!dealer || dealer->hands.empty()) return nullptr;
  return dealer->hands.front();
}

void ShowView(StoplightView* view, bool shown) {
  if (view) view->Object().SetActive(shown);
}

TrafficLight* LightOf(const StoplightView* view) { return view ? view->trafficLight : nullptr; }
StoplightHand* HandOf(const StoplightView* view) { return view ? view->hand : nullptr; }

void SetLabel(engine::Text* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// A count that has reached the top of its range stays there.
int Incremented(int count) { return count < INT_MAX ? count + 1 : count; }

}  // namespace

void StoplightInterface::ResetForDeal() {
  if (UseStoplight && instance_) instance_->Reset();
}

bool StoplightInterface::JudgeHoldEnd() {
  // True lets the round go on, so a missing panel can't hold up the game.
  if (!UseStoplight || !instance_) return true;
  return instance_->ProcessHand();
}

void StoplightInterface::Awake() {
  instance_ = this;
  if (!canvasGrp) canvasGrp = GetComponent<engine::CanvasGroup>();
  // Only the chosen layout is active and updated later; singleHand must therefore be set before
  // Awake.
  const bool phone = ScreenSafeArea::IsWidescreen() || singleHand;
  currentStoplightView = phone ? phoneLayout : tabletLayout;
  ShowView(phoneLayout, phone);
  ShowView(tabletLayout, !phone);
}

void StoplightInterface::OnEnable() {
  paytableChanged_ = PaytableController::onPaytableChanged.Subscribe(
      [this](Paytable* paytable) { OnPaytableChanged(paytable); });
  gameMenuChanged_ =
      GameMenuSignals::OnStateChanged().Subscribe([this](bool open) { GameMenuStateChanged(open); });
  // The subscriptions report later changes only, so the paytable already in use is taken over
  // here.
  OnPaytableChanged(PaytableController::Active());
  UpdateStatsDisplay();
}

void StoplightInterface::OnDisable() {
  // The handlers capture this, so they are dropped while the panel is disabled.
  paytableChanged_.Reset();
  gameMenuChanged_.Reset();
  stoplightEnabled_ = false;
  Reset();
}

void StoplightInterface::OnDestroy() {
  // A newer panel may have taken the place already; destroying the older one must not clear it.
  if (instance_ == this) instance_ = nullptr;
}

bool StoplightInterface::ProcessHand() {
  // Each early exit returns true and counts nothing, so the hold phase ends normally when no
  // verdict is possible.
  if (!stoplightEnabled_) return true;
  const Hands::Hand* main = MainHand();
  const Paytable* paytable = PaytableController::Active();
  if (!main || !paytable || main->Cards.size() < 5) return true;

  std::array<int, 5> cards{};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // A hand still being dealt is not judged.
    if (!main->Cards[i]) return true;
    cards[i] = main->Cards[i]->Eval;
  }
  std::vector<poker::HoldFlags> green;
  std::vector<poker::HoldFlags> yellow;
  poker::PokerStoplight::GetHoldPatterns(cards, paytable->family, green, yellow);
  const poker::HoldFlags actual = GetActualHoldPattern();

  if (StoplightHand* hand = HandOf(currentStoplightView)) {
    hand->SetHand(std::span<const CardPtr>(main->Cards.data(), cards.size()));
    // Dims all five cards first, so that no earlier advice stays lit if there is no green hold.
    hand->SetHoldPattern(poker::HoldFlags{});
  }

  const int played = engine::StoredSettings::GetInt(kHandsPlayedKey, 0);
  const int correct = engine::StoredSettings::GetInt(kHandsCorrectKey, 0);
  // Only the first attempt at a deal counts as played, whatever its verdict.
  if (firstAttempt) engine::StoredSettings::SetInt(kHandsPlayedKey, Incremented(played));

  if (!green.empty()) {
    // Tied best holds are all accepted below, but only the first is shown.
    if (StoplightHand* hand = HandOf(currentStoplightView)) hand->SetHoldPattern(green.front());
    if (std::find(green.begin(), green.end(), actual) != green.end()) {
      // Must come before SetGreenMatch, which reads the count back for the labels.
      if (firstAttempt) engine::StoredSettings::SetInt(kHandsCorrectKey, Incremented(correct));
      SetGreenMatch();
      return true;
    }
  }
  if (std::find(yellow.begin(), yellow.end(), actual) != yellow.end())
    SetYellowMatch();
  else
    SetRed();

  // A second attempt ends the hold phase even when it is wrong. The first one clears the flag and
  // returns false, so the player can change the holds once.
  if (!firstAttempt) return true;
  firstAttempt = false;
  return false;
}

void StoplightInterface::Reset() {
  firstAttempt = true;
  if (TrafficLight* light = LightOf(currentStoplightView)) light->Reset();
  if (StoplightHand* hand = HandOf(currentStoplightView)) hand->ResetHand();
}

void StoplightInterface::ResetStats() {
  engine::StoredSettings::DeleteKey(kHandsPlayedKey);
  engine::StoredSettings::DeleteKey(kHandsCorrectKey);
  UpdateStatsDisplay();
}

void StoplightInterface::UpdateStatsDisplay() {
  const auto played = static_cast<float>(engine::StoredSettings::GetInt(kHandsPlayedKey, 0));
  const auto correct = static_cast<float>(engine::StoredSettings::GetInt(kHandsCorrectKey, 0));
  // Nothing played gives 0 instead of a division by zero; 2 correct of 3 gives about 0.667, shown
  // as 67%.
  const float ratio = played != 0.0f ? correct / played : 0.0f;
  if (currentStoplightView) {
    SetLabel(currentStoplightView->handsPlayed, engine::Format::Number(played, 0));
    SetLabel(currentStoplightView->handsCorrect, engine::Format::Number(correct, 0));
    SetLabel(currentStoplightView->handsPercentageCorrect, engine::Format::Percent(ratio, 0));
  }
  // Saving here stores the counts after each verdict and after a reset of the statistics.
  engine::StoredSettings::Save();
}

poker::HoldFlags StoplightInterface::GetActualHoldPattern() const {
  poker::HoldFlags held{};
  const Hands::Hand* main = MainHand();
  if (!main) return held;
  // Positions without a card, or beyond a short hand, stay false.
  for (std::size_t i = 0; i < held.size() && i < main->Cards.size(); ++i)
    held[i] = main->Cards[i] && main->Cards[i]->Held;
  return held;
}

void StoplightInterface::SetGreenMatch() {
  if (TrafficLight* light = LightOf(currentStoplightView)) light->SetGreen();
  UpdateStatsDisplay();
}

void StoplightInterface::SetYellowMatch() {
  if (TrafficLight* light = LightOf(currentStoplightView)) light->SetYellow();
  UpdateStatsDisplay();
}

void StoplightInterface::SetRed() {
  if (TrafficLight* light = LightOf(currentStoplightView)) light->SetRed();
  UpdateStatsDisplay();
}

void StoplightInterface::OnPaytableChanged(Paytable* paytable) {
  if (!paytable) return;
  // The old verdict belongs to another strategy, so the deal starts again as a first attempt.
  Reset();
  stoplightEnabled_ = poker::StoplightBinding::HasStoplightFile(paytable->family) &&
                      !ContestController::InContest();
  // Only the opacity changes. The object stays active and keeps its subscriptions, so it can show
  // itself again later.
  if (canvasGrp) canvasGrp->alpha = stoplightEnabled_ ? 1.0f : 0.0f;
}

void StoplightInterface::GameMenuStateChanged(bool open) {
  // A contest can start without a paytable change, so its state is looked at again when the menu
  // closes.
  if (!open) OnPaytableChanged(PaytableController::Active());
}

void StoplightInterface::ArrangeTrainerDisplay() {
  if (controller) controller->OnTrainerDisplay();
}

void StoplightInterface::HideTrainerDisplay() {
  if (controller) controller->OnTrainerHide();
}
