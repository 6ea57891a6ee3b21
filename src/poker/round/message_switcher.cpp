#include "poker/round/message_switcher.h"

#include <string>

#include "engine/text.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/round/bet_manager.h"

namespace {

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
  for (auto at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
}

}  // namespace

void MessageSwitcher::Awake() { text = GetComponent<engine::Text>(); }

void MessageSwitcher::Start() {
  templates_ = Messages;
  started_ = true;
  FillIn();
}

// The bets of a screen are often set up after the strip starts, and a paytable change sets them
// up again: the placeholders follow every change rather than keeping the value read at start.
void MessageSwitcher::FillIn() {
  if (!started_) return;
  Messages = templates_;
  const BetManager* bets = BetManager::_instance();
  if (bets && bets->Initialised) {
    const std::string maxBet = std::to_string(bets->GetMaximumTotalBet());
    for (std::string& message : Messages) ReplaceAll(message, "<maxBet>", maxBet);
  }
  if (const LineBetManager* lines = LineBetManager::_instance()) {
    const std::string maxLines = std::to_string(lines->MaxLines);
    for (std::string& message : Messages) ReplaceAll(message, "<lines>", maxLines);
  }
  // The routine began in OnEnable and may already show a message with its placeholders.
  Show(messageIndex);
}

void MessageSwitcher::OnEnable() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { FillIn(); });
  switching_ = StartRoutine(SwitchingRoutine(), "SwitchingRoutine");
}

void MessageSwitcher::OnDisable() {
  StopRoutine(switching_);
  betChanged_.Reset();
}

engine::Routine MessageSwitcher::SwitchingRoutine() {
  co_await Cycle([this] { return Messages.size(); });
}

engine::Routine MessageSwitcher::Cycle(std::function<std::size_t()> count) {
  messageIndex = -1;
  for (std::size_t n = count(); n > 0; n = count()) {
    messageIndex = static_cast<std::int32_t>((messageIndex + 1) % static_cast<std::int32_t>(n));
    Show(messageIndex);
    // A zero wait would spin without ever yielding the frame.
    if (SwitchingTime > 0)
      co_await engine::Seconds(SwitchingTime);
    else
      co_await engine::NextFrame();
  }
}

void MessageSwitcher::Show(std::int32_t index) {
  if (!text || index < 0 || index >= static_cast<std::int32_t>(Messages.size())) return;
  text->SetText(Messages[static_cast<std::size_t>(index)]);
}
