#include "keno/games/eight_card_display_controller.h"

#include "engine/scene_object.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_audio.h"
#include "poker/round/app_audio.h"
#include "poker/round/audio_controller.h"

namespace {

void AppClick() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

}  // namespace

void EightCardDisplayController::OnCardSelected(int index) {
  AppClick();
  if (KenoGame* game = KenoGame::Instance()) game->LoadCard(index);
  if (singleView) singleView->SetActive(true);
  OnSingleView.Raise();
  for (engine::SceneObject* page : overviews)
    if (page) page->SetActive(false);
}

void EightCardDisplayController::OnOverviewSelected() {
  AppClick();
  OnOverview.Raise();
  const int lastPage = static_cast<int>(overviews.size()) - 1;
  if (CurrentDisplayState == DisplayState::Overview && CurrentOverviewIndex == lastPage)
    LoadDrawState();
  else
    LoadOverviewState();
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
