/*
 * Ties OnBetChanged to the bet event while enabled; enabling alone does not refresh the text.
 */
#include "poker/round/bet_display_text.h"

#include "engine/text.h"
#include "poker/round/bet_manager.h"

void BetDisplayText::Awake() { text = GetComponent<engine::Text>(); }

void BetDisplayText::OnEnable() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { OnBetChanged(); });
}

void BetDisplayText::OnDisable() { betChanged_.Reset(); }
