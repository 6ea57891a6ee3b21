/*
 * Keeps a reel bet button's label in step with the bet managers. While enabled, the button holds
 * at most one subscription, chosen by its bet type. The lines event carries the number to show;
 * the bet event carries nothing, so its handler reads the current value back from a manager. A
 * press changes no bet here: it marks the reel dealer, which then stops asking for hidden
 * paylines.
 */
#include "poker/games/reels/spin_bet_button.h"

#include <string>

#include "engine/text.h"
#include "poker/games/reels/glm_spin_bonus_manager.h"
#include "poker/games/reels/glm_spin_game_interface.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/payline_renderer.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/spin_hand.h"

void SpinBetButton::OnPress() {
  if (SpinDealer* dealer = SpinDealer::_instance()) dealer->IsFirstBetPressed = true;
}

void SpinBetButton::OnEnable() {
  switch (betType) {
    case BetType::IncrementLines:
      changed_ = LineBetManager::onLinesBetChanged.Subscribe([this](std::int32_t n) { IncrementLinesBet(n); });
      break;
    case BetType::IncrementBetPerLine:
    case BetType::IncrementLineHandsBet:
    case BetType::BonusBet:
      changed_ = BetManager::onBetChanged.Subscribe([this] { RefreshLabel(); });
      break;
    default: break;
  }
}

// The callbacks capture this button, so the subscription ends with the enabled period.
void SpinBetButton::OnDisable() { changed_.Reset(); }

void SpinBetButton::RefreshLabel() {
  switch (betType) {
    case BetType::IncrementBetPerLine: IncrementBetPerLine(); break;
    case BetType::IncrementLineHandsBet: IncrementHandsBet(); break;
    case BetType::BonusBet: IncrementBonusBet(); break;
    default: break;
  }
}

void SpinBetButton::SetLabel(int value) {
  if (label) label->SetText(std::to_string(value));
}

void SpinBetButton::IncrementLinesBet(int lines) { SetLabel(lines); }

void SpinBetButton::IncrementBetPerLine() {
  if (const LineBetManager* bets = LineBetManager::_instance()) SetLabel(bets->BetPerLine());
  if (!GLMSpinBonusManager::Instance()) return;
  const SpinDealer* dealer = SpinDealer::_instance();
  // Only the first hand is asked for a renderer; an empty list or a hand of another type gives
  // null and the lines stay untouched.
  const auto* hand = dealer && !dealer->hands.empty() ? dynamic_cast<const SpinHand*>(dealer->hands.front()) : nullptr;
  if (PaylineRenderer* lines = hand ? hand->GetPaylineRenderer() : nullptr) lines->ShowActivePayLines(LineBetManager::_instance() ? LineBetManager::_instance()->LinesBet() : 1);
}

void SpinBetButton::IncrementHandsBet() {
  if (const BetManager* bets = BetManager::_instance()) SetLabel(bets->GetActiveHands());
}

void SpinBetButton::IncrementBonusBet() {
  const BetManager* bets = BetManager::_instance();
  if (!bets) return;
  SetLabel(bets->GetBonusBetForHand(0));
  // Hand 0's bonus bet drives both label and icon: 0 passes false, 1 or more passes true.
  if (auto* panel = dynamic_cast<GLMSpinGameInterface*>(GameInterface::_instance()))
    panel->EnablePlusIcon(bets->GetBonusBetForHand(0) > 0);
}
