/*
 * Keeps the one game menu alive across scenes, shows and hides it, and tells listeners about each
 * change. Awake registers the instance and hides the container; Start then sets up the entries,
 * opens the menu and announces that it has loaded. Opening and closing both end in Show, the one
 * place where the open state changes and the event is raised.
 */
#include "lobby/game_menu.h"

#include <string>

#include "economy/new_player_offer_dialog.h"
#include "economy/promo_manager.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/profile_dialogs.h"
#include "lobby/send_gifts_dialog.h"
#include "platform/share_sheet.h"
#include "services/web/login_credentials.h"
#include "services/web/persistence.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"
#include "shell/app_constants.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"
#include "shell/game_config.h"

// Created on first use, so listeners can subscribe before any menu exists.
GameMenu::StateChangeHandler& GameMenu::OnStateChanged() {
  static StateChangeHandler event;
  return event;
}

GameMenu::OnMenuLoadedHandler& GameMenu::OnMenuLoaded() {
  static OnMenuLoadedHandler event;
  return event;
}

void GameMenu::Awake() {
  instance_ = this;
  // Lives for the run: the additive scene that made it unloads right after.
  Object().DontDestroyOnLoad();
  if (container) container->SetActive(false);
}

// The order matters to listeners. They hear closed, then open, and the loaded event comes last, so
// GameButtonContainer counts its buttons after DisableUnavailableGames has run.
void GameMenu::Start() {
  Close();
  if (facebookLoginText && !Persistence::GetLoginCredentials().IsValid())
    facebookLoginText->text =
        "LOGIN TO GET\n" + std::to_string(AppConstants::FacebookFirstTimeLoginAward()) + " FREE COINS";
  DisableUnavailableGames();
  Open();
  OnMenuLoaded().Raise();
  promoReset_ = PromoManager::OnPromoTimeReset().Subscribe([this] { SetDealButtonActive(true); });
}

void GameMenu::OnDestroy() {
  // Leaves the pointer alone when a newer menu has already taken over.
  if (instance_ == this) instance_ = nullptr;
}

// Without a container the remembered flag answers instead.
bool GameMenu::IsOpen() const { return container ? container->ActiveSelf() : open_; }

// The running game's configuration comes first; the default serves when there is none.
Game GameMenu::CurrentGame() const {
  if (const GameConfig* config = GameConfig::Instance()) return config->game;
  return static_cast<Game>(AppConstants::DefaultGame());
}

void GameMenu::Open() {
  // Highlighted before showing, so the menu does not appear with the old entry marked.
  UpdateHighlightedGameMenuItem();
  Show(true);
}

void GameMenu::Close() { Show(false); }

void GameMenu::Toggle() {
  if (IsOpen()) {
    Close();
  } else {
    Open();
  }
}

void GameMenu::SetDealButtonActive(bool active) {
  if (offerButton) offerButton->SetActive(active);
}

IAPOfferButton* GameMenu::GetIAPOfferButton() const {
  return offerButton ? offerButton->GetComponent<IAPOfferButton>() : nullptr;
}

void GameMenu::FacebookFriendsPressed() const { DialogSystem::Push<SendGiftsDialog>(); }

void GameMenu::OnLoadGame() {
  if (AppAudio* audio = AudioController::Get<AppAudio>()) audio->MuteBackgroundMusic(true);
}

// The wait is a tenth of a second, after which CurrentGame can reflect the newly loaded screen.
engine::Routine GameMenu::UpdateAfter() {
  co_await engine::Seconds(0.1f);
  UpdateHighlightedGameMenuItem();
}

void GameMenu::FacebookInvitePressed() const {
  if (AppAudio* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  platform::ShareSheet::Current().Share(AppConstants::AppName(), "Hey! Come play " + AppConstants::AppName() +
                                                                     " with me! It's totally fun & FREE! " +
                                                                     AppConstants::AttributionLinkURL());
}

void GameMenu::Show(bool open) {
  // Stored before the event is raised, so a listener that asks IsOpen gets the new state even
  // without a container.
  open_ = open;
  if (container) container->SetActive(open);
  OnStateChanged().Raise(open);
}
