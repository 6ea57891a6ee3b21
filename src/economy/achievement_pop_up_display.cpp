/*
 * Turns unlock events into pop-ups shown one after another. An event goes through Announce, which
 * shows it or queues it while another is on screen; closing the pop-up starts CheckQueue, which
 * feeds the next entry back into Announce. The animating flag, the suppress flag and the queue are
 * shared by all instances, while the subscriptions and the show counter belong to each one.
 */
#include "economy/achievement_pop_up_display.h"

#include "economy/achievement_pop_up_item.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "shell/addressable_utilities.h"

std::deque<AchievementManager::Achievement>& AchievementPopUpDisplay::DelayedAchievementsQueue() {
  static std::deque<AchievementManager::Achievement> queue;
  return queue;
}

void AchievementPopUpDisplay::OnEnable() {
  unlocked_ = AchievementManager::OnAchievementUnlocked().Subscribe(
      [this](AchievementManager::Achievement achievement) { Announce(achievement); });
}

void AchievementPopUpDisplay::OnDisable() { unlocked_ = {}; }

void AchievementPopUpDisplay::Announce(AchievementManager::Achievement achievement) {
  if (suppressNotifications_) return;
  if (animating_) {
    DelayedAchievementsQueue().push_back(achievement);
    return;
  }
  Show(achievement);
}

// Shown at once without its picture, which follows when it loads: a picture that never arrives
// must not hold this and every later pop-up back.
void AchievementPopUpDisplay::Show(AchievementManager::Achievement achievement) {
  const AchievementManager::AchievementInformation* record = AchievementManager::GetAchievementInformation(achievement);
  // Returns before animating_ is set, so an announcement that cannot be shown does not make later
  // ones wait for a close.
  if (!record || !achievementPopUp) return;
  animating_ = true;
  // Numbers this show so that the picture callback can tell whether its own pop-up is still the
  // current one.
  const int shown = ++shown_;
  achievementPopUp->Object().SetActive(true);
  // Subscribed before the pop-up is displayed, so that no close can be missed.
  closed_ = achievementPopUp->OnClose.Subscribe([this] { OnPopUpClosed(); });
  achievementPopUp->SetAndDisplay(nullptr, record->Title, record->Description, record->Reward);
  StartRoutine(AddressableUtilities::LoadAssetReferenceAsync<engine::Sprite>(
      AchievementManager::GetSpriteAssetPath(record),
      [this, shown](std::shared_ptr<engine::Sprite> picture, engine::LoadHandle) {
        // A picture may load after its pop-up has closed or another has opened. Without these
        // checks it would appear on the wrong achievement.
        if (picture && shown == shown_ && animating_ && achievementPopUp) achievementPopUp->SetIcon(picture);
      }));
}

void AchievementPopUpDisplay::OnPopUpClosed() {
  closed_ = {};
  if (achievementPopUp) achievementPopUp->Object().SetActive(false);
  animating_ = false;
  StartRoutine(CheckQueue());
}

engine::Routine AchievementPopUpDisplay::CheckQueue() {
  if (DelayedAchievementsQueue().empty()) co_return;
  // Another unlock may have opened a pop-up before this routine runs, so it waits for that one to
  // close.
  co_await engine::Until([] { return !animating_; });
  // Checked again because the queue may have been emptied during the wait, and front on an empty
  // deque is undefined.
  if (DelayedAchievementsQueue().empty()) co_return;
  const AchievementManager::Achievement next = DelayedAchievementsQueue().front();
  DelayedAchievementsQueue().pop_front();
  // Goes through Announce and not Show, so that suppression switched on in the meantime still
  // applies.
  Announce(next);
}

void AchievementPopUpDisplay::ResetForTests() {
  animating_ = false;
  suppressNotifications_ = false;
  DelayedAchievementsQueue().clear();
}
