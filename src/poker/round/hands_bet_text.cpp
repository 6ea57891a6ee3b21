/*
 * Writes the hands count on a bet change, looking the manager up anew on each call.
 */
#include "poker/round/hands_bet_text.h"

#include <string>

#include "engine/text.h"
#include "poker/round/hands_bet_manager.h"

void HandsBetText::OnBetChanged() {
  const HandsBetManager* hands = HandsBetManager::_instance();
  if (!hands || !text) return;
  text->SetText(std::to_string(hands->HandsBet));
}
