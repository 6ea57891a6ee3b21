#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Free coins for a rewarded video at the placement "Lobby". The coins are paid as the advert
// service reports the reward, before the award dialog shows, so closing that dialog, or a scene
// change while the video plays, cannot lose or repeat them. Main thread only.
class RewardVideoButton : public engine::Component {
public:
  static constexpr const char* Placement = "Lobby";

  // Scene data: the button (found on this object at start when not set) and the award text.
  engine::Button* btn = nullptr;
  engine::Text* amount = nullptr;
  bool alternativeStoreLayoutButton = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // Not interactable while a rewarded video plays.
  void Update() override;

  // May first show the notification-permission dialog, once a run, and start the video after it.
  void OnButtonPress();
  static void WatchRewardedVideo();
  // The advert manager's completion: pays, then shows the video-award dialog.
  static void RewardedVideoComplete();
  void RewardedVideoStatusChange(bool status);
  static int WatchVideoCoinReward();

private:
  static bool NotificationDialogDue();

  bool videoPlaying_ = false;
  engine::Subscription click_;
  engine::Subscription statusChange_;
};
