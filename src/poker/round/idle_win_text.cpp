#include "poker/round/idle_win_text.h"

#include <cstdint>

#include "engine/text.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/dealer.h"
#include "poker/round/deal.h"
#include "poker/round/double_up_dealer.h"
#include "poker/round/idle.h"
#include "poker/round/bonus_game.h"
#include "poker/round/state_manager.h"

namespace {

std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value) {
  for (auto at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

}  // namespace

void IdleWinText::Awake() { text = GetComponent<engine::Text>(); }

void IdleWinText::OnEnable() {
  stateBegins_ =
      StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); });
  gameTypeChanged_ = PaytableController::onGameTypeChanged.Subscribe(
      [this](Paytable::FamilyType familyType) { OnGameChanged(familyType); });
}

void IdleWinText::OnDisable() {
  stateBegins_.Reset();
  gameTypeChanged_.Reset();
}

void IdleWinText::OnStateBegins(State* state) {
  // A double-up game replaces the round's win by what the player kept: the collected amount, the
  // untouched win when declined, 0 after a loss. Only a double-up stops in the bonus state.
  const StateManager* machine = StateManager::_instance();
  if (dynamic_cast<BonusGame*>(state) && machine && machine->isBonusGame) doubleUpPlayed_ = true;
  else if (dynamic_cast<States::Deal*>(state)) doubleUpPlayed_ = false;
  const Dealer* dealer = Dealer::_instance();
  const DoubleUpDealer* doubleUp = DoubleUpDealer::_instance();
  const std::int32_t win = doubleUpPlayed_ ? (doubleUp ? doubleUp->TotalWinnings : 0) : dealer ? dealer->TotalWin() : 0;
  // An idle start with nothing to show hides the text too, so no earlier win lingers.
  const bool shown = dynamic_cast<Idle*>(state) && (win > 0 || ShowNoWin);
  if (shown && text) text->SetText(ReplaceAll(Template, "<win>", std::to_string(win)));
  SetShown(shown);
}

void IdleWinText::OnGameChanged(Paytable::FamilyType) { SetShown(false); }

void IdleWinText::SetShown(bool shown) {
  if (text) text->SetEnabled(shown);
}
