#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class SceneObject;
class Slider;
class Sprite;
class Text;
}  // namespace engine
class AchievementsListCell;

// One row's progress and collect button in the achievements list. Main thread only.
class AchievementListItem : public engine::Component {
public:
  // Scene data; the progress bar, its percentage text and the sound are optional.
  engine::Text* progressionDisplay = nullptr;
  engine::Slider* progressBar = nullptr;
  engine::Text* progressBarPercentage = nullptr;
  engine::Button* collectButton = nullptr;
  engine::AudioSource* collectSound = nullptr;
  engine::Image* backgroundImg = nullptr;
  engine::Color unlockColor{16 / 255.0f, 206 / 255.0f, 42 / 255.0f, 1};
  engine::Color lockColor{17 / 255.0f, 78 / 255.0f, 249 / 255.0f, 1};

  virtual void SetLockColour(bool locked);
  virtual void SetLockedState() {}
  // collect: the row's collection, run by the collect button when coins are available.
  virtual void SetUnlockState(int totalStagesToUnlock, bool coinsAvailable, std::function<void()> collect);

  void Reset();
  void DisableCollectButton();
  void EnableCollectButton(std::function<void()> collect, bool state);
  void EnableProgressionDisplay(bool state);
  void OverrideListItemWithCustomProgressCounter(int progressionToUnlock, int totalStagesToUnlock);
  // progression: stages still to go.
  void CreateFillBarProgress(int progression, int totalStagesToUnlock);
  void PlaySound();
  void PlayCollectSound();

  // Percent done, rounded half to even in single precision as the list sorts by it.
  static int ProgressPercent(int done, int total);

protected:
  void ResetCollectActions();

private:
  std::vector<engine::Subscription> clickActions_;
};

// The second look of a row: pictures for the locked and the unlocked state.
class AchievementListItemV2 : public AchievementListItem {
public:
  engine::Image* rightHandBox = nullptr;
  engine::Image* iconBox = nullptr;
  std::shared_ptr<const engine::Sprite> unselectedBackground, selectedBackground, rightHandBoxUnselected,
      rightHandBoxSelected, unselectedIconBox, selectedIconBox;
  engine::SceneObject* nonComplete = nullptr;
  engine::SceneObject* complete = nullptr;
  AchievementsListCell* achievementsListCell = nullptr;

  void SetLockColour(bool locked) override;
  void SetLockedState() override;
  void SetUnlockState(int totalStagesToUnlock, bool coinsAvailable, std::function<void()> collect) override;
};
