/*
 * Drives one row of the achievements list, which offers either its progress text or its collect
 * button. Reset gives the locked look and installs the basic click handlers; after it,
 * SetUnlockState presents a finished row, while CreateFillBarProgress writes the progress of an
 * unfinished one. The handlers share one list, so Reset must come before a collection is added.
 * The V2 row changes the look and leaves texts and clicks to the base class.
 */
#include "economy/achievement_list_item.h"

#include <cmath>
#include <string>

#include "economy/achievements_scroll_adapter.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"

namespace {

void Show(engine::Component* component, bool shown) {
  if (component) component->Object().SetActive(shown);
}

}  // namespace

int AchievementListItem::ProgressPercent(int done, int total) {
  // No stages: nothing to show progress of (and no division by zero).
  if (total == 0) return 0;
  const float share = 100.0f / std::nearbyint(static_cast<float>(total));
  // Halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
  return static_cast<int>(std::nearbyint(share * std::nearbyint(static_cast<float>(done))));
}

void AchievementListItem::SetLockColour(bool locked) {
  if (backgroundImg) backgroundImg->color = locked ? lockColor : unlockColor;
}

void AchievementListItem::ResetCollectActions() {
  if (!collectButton) return;
  // Dropping the old subscriptions keeps a reused row from collecting for the achievement it
  // showed before.
  clickActions_.clear();
  clickActions_.push_back(collectButton->onClick.Subscribe([this] { PlaySound(); }));
  clickActions_.push_back(collectButton->onClick.Subscribe([this] { SetUnlockState(0, false, nullptr); }));
}

void AchievementListItem::Reset() {
  SetLockColour(true);
  Show(progressionDisplay, false);
  ResetCollectActions();
  Show(collectButton, false);
}

void AchievementListItem::SetUnlockState(int total, bool coinsAvailable, std::function<void()> collect) {
  SetLockColour(false);
  Show(progressBar, false);
  if (progressionDisplay) progressionDisplay->text = std::to_string(total) + "/" + std::to_string(total);
  if (coinsAvailable)
    EnableCollectButton(std::move(collect), true);
  else
    DisableCollectButton();
}

void AchievementListItem::DisableCollectButton() { EnableProgressionDisplay(true); }

// Appends without clearing, so two calls with no Reset between them would run a collection twice
// per click. A false state drops the sound handler as well.
void AchievementListItem::EnableCollectButton(std::function<void()> collect, bool state) {
  EnableProgressionDisplay(!state);
  if (!collectButton) return;
  if (!state) {
    clickActions_.clear();
    return;
  }
  clickActions_.push_back(collectButton->onClick.Subscribe([this] { EnableProgressionDisplay(true); }));
  clickActions_.push_back(collectButton->onClick.Subscribe([collect] { if (collect) collect(); }));
  clickActions_.push_back(collectButton->onClick.Subscribe([this] { DisableCollectButton(); }));
}

void AchievementListItem::EnableProgressionDisplay(bool state) {
  Show(progressionDisplay, state);
  Show(collectButton, !state);
}

void AchievementListItem::OverrideListItemWithCustomProgressCounter(int progressionToUnlock, int total) {
  CreateFillBarProgress(total - progressionToUnlock, total);
}

void AchievementListItem::CreateFillBarProgress(int progression, int total) {
  const int done = total - progression;
  const int pct = ProgressPercent(done, total);
  if (progressionDisplay) {
    progressionDisplay->text = total >= 1000 ? "<u>" + std::to_string(done) + "</u>\n" + std::to_string(total)
                                             : std::to_string(done) + "/" + std::to_string(total);
  }
  if (progressBar) {
    Show(progressBar, true);
    // Sets the bar without raising its change event.
    progressBar->SetValueWithoutNotify(static_cast<float>(pct) / 100.0f);
    if (progressBarPercentage) progressBarPercentage->text = std::to_string(pct) + "%";
  }
}

void AchievementListItem::PlaySound() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayAchievement();
}

void AchievementListItem::PlayCollectSound() {
  if (collectSound) collectSound->Play();
}

void AchievementListItemV2::SetLockColour(bool locked) {
  if (backgroundImg) backgroundImg->sprite = locked ? unselectedBackground : selectedBackground;
  if (rightHandBox) rightHandBox->sprite = locked ? rightHandBoxUnselected : rightHandBoxSelected;
  if (iconBox) iconBox->sprite = locked ? unselectedIconBox : selectedIconBox;
  if (achievementsListCell)
    achievementsListCell->SetTextColor(locked ? engine::Color{1, 1, 1, 1} : engine::Color{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1});
}

void AchievementListItemV2::SetLockedState() {
  if (nonComplete) nonComplete->SetActive(true);
  if (complete) complete->SetActive(false);
}

void AchievementListItemV2::SetUnlockState(int total, bool coinsAvailable, std::function<void()> collect) {
  AchievementListItem::SetUnlockState(total, coinsAvailable, std::move(collect));
  // With coins waiting, the markers stay as they are. The click handler from ResetCollectActions
  // later calls this override with coinsAvailable false, and that call swaps them.
  if (coinsAvailable) return;
  if (nonComplete) nonComplete->SetActive(false);
  if (complete) complete->SetActive(true);
}
