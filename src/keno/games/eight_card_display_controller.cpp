#include "keno/games/eight_card_display_controller.h"

#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_audio.h"
#include "poker/round/app_audio.h"
#include "poker/round/audio_controller.h"

void EightCardDisplayController::PlaySelectionClick() const {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

engine::Routine EightCardDisplayController::QuickPickCards(CardList cards) {
  KenoGame* game = KenoGame::Instance();
  if (!game) co_return;
  if (CurrentDisplayState == DisplayState::Overview && CurrentOverviewIndex == 1) ShowOverview();
  const int half = static_cast<int>(cards.size()) / 2;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (KenoGameAudio* audio = AudioController::Get<KenoGameAudio>()) audio->QuickPick();
    cards[i]->QuickPick(QuickPicksFor(static_cast<int>(i)));
    if (CurrentDisplayState == DisplayState::Overview) {
      LoadCardIntoOverview(cards[i]->Index);
      if (static_cast<int>(i) == half && CurrentOverviewIndex == 0) ShowOverview();
    } else {
      game->LoadCard(cards[i]->Index);
    }
    co_await engine::Seconds(QuickPickWaitTime);
  }
}
