#include "keno/games/eight_card_display_controller.h"

#include "keno/engine/keno_game.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"

void EightCardDisplayController::PlaySelectionClick() const {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

engine::Routine EightCardDisplayController::QuickPickCards(CardList cards) {
  if (!KenoGame::Instance()) co_return;
  // The walk starts on the first page.
  if (CurrentDisplayState == DisplayState::Overview && CurrentOverviewIndex == 1) ShowOverview();
  co_await OmbriskDisplayController::QuickPickCards(std::move(cards));
}

void EightCardDisplayController::ShowQuickPickedCard(const KenoCard& card, int position, int count) {
  OmbriskDisplayController::ShowQuickPickedCard(card, position, count);
  // Halfway through, the second page for the cards still to fill.
  if (CurrentDisplayState == DisplayState::Overview && position == count / 2 && CurrentOverviewIndex == 0)
    ShowOverview();
}
