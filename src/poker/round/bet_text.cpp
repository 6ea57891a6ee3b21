/*
 * Looks up its text and listens for bet changes while enabled, rebuilding the whole string from
 * Template each time.
 */
#include "poker/round/bet_text.h"

#include <string_view>

#include "engine/text.h"
#include "poker/round/bet_manager.h"

void BetText::OnEnable() {
  _text = GetComponent<engine::Text>();
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { Refresh(); });
}

void BetText::OnDisable() { betChanged_.Reset(); }

void BetText::Refresh() {
  if (!_text) return;
  const BetManager* betManager = BetManager::_instance();
  const std::string value = prefix + std::to_string(betManager ? betManager->GetTotalBet() : 0);
  static constexpr std::string_view kToken = "<totalBet>";
  std::string text = Template;
  // The search resumes after the inserted value, so a prefix that itself held the token could not
  // loop forever.
  for (size_t at = text.find(kToken); at != std::string::npos;
       at = text.find(kToken, at + value.size()))
    text.replace(at, kToken.size(), value);
  _text->SetText(std::move(text));
}
