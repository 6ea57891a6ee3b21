#include "poker/round/idle_win_text.h"

#include <cstdint>

#include "engine/text.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/dealer.h"
#include "poker/round/idle.h"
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
  const Dealer* dealer = Dealer::_instance();
  const std::int32_t win = dealer ? dealer->TotalWin() : 0;
  // An idle start with nothing to show hides the text too, so no earlier win lingers.
  const bool shown = dynamic_cast<Idle*>(state) && (win > 0 || ShowNoWin);
  if (shown && text) text->SetText(ReplaceAll(Template, "<win>", std::to_string(win)));
  SetShown(shown);
}

void IdleWinText::OnGameChanged(Paytable::FamilyType) { SetShown(false); }

void IdleWinText::SetShown(bool shown) {
  if (text) text->SetEnabled(shown);
}
