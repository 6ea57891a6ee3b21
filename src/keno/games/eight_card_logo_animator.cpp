/*
 * Switches the logo between its animation and its still picture whenever a bet changes, depending
 * on whether all cards have a bet. bonusLogoActive remembers the running animation, so further bet
 * changes neither replay the sound nor start it again.
 */
#include "keno/games/eight_card_logo_animator.h"

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/games/eight_card_audio_manager.h"
#include "keno/games/eight_card_keno_game.h"

void EightCardLogoAnimator::Awake() {
  logoAnimator = Object().GetComponent<engine::Animator>();
  logoImage = Object().GetComponent<engine::Image>();
  // Kept before any animation has run, because OnBetChanged puts this picture back.
  if (logoImage) inactiveLogo = logoImage->sprite;
  if (logoAnimator) logoAnimator->SetEnabled(false);
}

void EightCardLogoAnimator::OnEnable() {
  betChanged_ = KenoBetManager::OnBetChanged.Subscribe([this] { OnBetChanged(); });
}

void EightCardLogoAnimator::OnDisable() { betChanged_.Reset(); }

void EightCardLogoAnimator::OnBetChanged() {
  if (EightCardKenoGame::AllCardsHaveBet()) {
    if (bonusLogoActive) return;
    if (auto* audio = AudioController::Get<EightCardAudioManager>()) audio->PlayPayTableChange();
    if (logoAnimator) logoAnimator->SetEnabled(true);
    bonusLogoActive = true;
    return;
  }
  // The animator stops first so that it cannot draw over the restored picture.
  if (logoAnimator) logoAnimator->SetEnabled(false);
  if (logoImage) logoImage->sprite = inactiveLogo;
  bonusLogoActive = false;
}
