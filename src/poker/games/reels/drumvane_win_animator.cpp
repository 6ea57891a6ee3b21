/*
 * Collects the pay-line wins of the dealer's active hands into currentWinInfos and presents them
 * from a routine that takes each entry off the list as it is shown. The list therefore holds what
 * is still to come, and JamAnimateWins has only to stop the routine and show the remainder. Both
 * paths go through ShowCurrentWinInfo, which feeds the pager, the hand's win line and, unless
 * jammed, the sound.
 */
#include "poker/games/reels/drumvane_win_animator.h"

#include "engine/scene_object.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/reels/drumvane_pay_cat_pager.h"
#include "poker/games/reels/spin_hand.h"
#include "poker/round/dealer.h"
#include "poker/round/game_audio.h"
#include "shell/audio_controller.h"

void DrumvaneWinAnimator::Awake() {
  instance_ = this;
  pager_ = GetComponent<DrumvanePayCatPager>();
}

void DrumvaneWinAnimator::OnDestroy() {
  // A newer instance may have taken over in Awake; its pointers must then survive.
  if (instance_ != this) return;
  instance_ = nullptr;
  pager_ = nullptr;
}

void DrumvaneWinAnimator::StartAnimateWins() { animateCo = StartRoutine(AnimateWins(), "AnimateWins"); }

engine::Routine DrumvaneWinAnimator::AnimateWins() {
  isAnimatingWins = true;
  if (pager_) pager_->ResetWins();
  currentWinInfos.clear();
  if (const Dealer* dealer = Dealer::_instance())
    for (Hands::Hand* hand : dealer->ActiveHands())
      if (auto* reelHand = dynamic_cast<SpinHand*>(hand))
        for (const PaylineWinInfo& win : reelHand->GetWinInfos()) currentWinInfos.push_back({win, reelHand});
  // Iterating over a copy keeps the loop valid while the member list shrinks.
  const std::vector<CurrentPaylineWinInfo> entries = currentWinInfos;
  for (const CurrentPaylineWinInfo& entry : entries) {
    ShowCurrentWinInfo(entry, true);
    // Erased before the wait, so a jam during the first of three wins shows just the other two.
    currentWinInfos.erase(currentWinInfos.begin());
    co_await engine::Seconds(ShowTime);
  }
  isAnimatingWins = false;
}

void DrumvaneWinAnimator::JamAnimateWins() {
  animateCo.Stop();
  animateCo = {};
  isAnimatingWins = false;
  for (const CurrentPaylineWinInfo& entry : currentWinInfos) ShowCurrentWinInfo(entry, false);
  currentWinInfos.clear();
}

void DrumvaneWinAnimator::ShowCurrentWinInfo(const CurrentPaylineWinInfo& entry, bool playSound) {
  if (pager_) pager_->ShowWin(entry.winInfo.eval);
  if (entry.hand) entry.hand->ShowWinLine(entry.winInfo);
  if (!playSound) return;
  const Paytable* paytable = PaytableController::Active();
  if (GameAudio* audio = AudioController::Get<GameAudio>(); audio && paytable)
    audio->HandEvaluates(paytable->GetIndexOf(entry.winInfo.eval), entry.winInfo.eval);
}
