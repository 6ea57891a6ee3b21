/*
 * Opens holding on the first hand when the phase starts and closes it once the phase may stop.
 */
#include "poker/round/hold.h"

#include "poker/core/stoplight_interface.h"
#include "poker/round/dealer.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/hand_interface.h"

void Hold::OnStart() {
  if (GameInterface* panel = GameInterface::_instance()) panel->HoldStateBegins();
  EnableHoldingOnHands(true);
}

bool Hold::OnStop() {
  // The trainer keeps the player in the hold phase while it shows its verdict.
  if (!StoplightInterface::JudgeHoldEnd()) return false;
  // Reached only after the verdict lets the phase end, so a refused stop leaves the panel and the
  // holds untouched.
  if (GameInterface* panel = GameInterface::_instance()) panel->HoldStateEnds();
  EnableHoldingOnHands(false);
  return true;
}

void Hold::EnableHoldingOnHands(bool canHold) {
  Dealer* dealer = Dealer::_instance();
  // The list may hold null entries, so the first one is checked as well as the size.
  if (!dealer || dealer->hands.empty() || !dealer->hands.front()) return;
  if (HandInterface* display = dealer->hands.front()->Interface) display->EnableHolding(canHold);
}
