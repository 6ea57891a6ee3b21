/*
 * Keeps one preloader that waits for cross-play, counts the profile tabs and loads the picture set
 * for that count. First loads and reloads both go through LoadProfileTabSprites, which numbers
 * them so that an older load's end is ignored. No reload starts while a load is still running.
 */
#include "lobby/dialog_addressable_preloader.h"

#include <string>

#include "economy/vip_manager.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "lobby/cross_play_manager.h"
#include "shell/addressable_asset_handler.h"
#include "shell/app_constants.h"

// Defined here, where MultiAddressableAssetHandler is complete: the header only declares it, and
// unique_ptr needs the full type to delete it.
DialogAddressablePreloader::DialogAddressablePreloader() = default;
DialogAddressablePreloader::~DialogAddressablePreloader() = default;

void DialogAddressablePreloader::Awake() {
  if (instance_ && instance_ != this) {
    Destroy();
    return;
  }
  instance_ = this;
}

void DialogAddressablePreloader::Start() {
  if (instance_ == this) StartRoutine(PreloadProfileSprites());
}

void DialogAddressablePreloader::OnDestroy() {
  // A duplicate's end must not clear the pointer to the preloader that stays.
  if (instance_ == this) instance_ = nullptr;
}

std::uint8_t DialogAddressablePreloader::CountProfileTabs() {
  int count = 2;
  // With cross-play and VIP on and achievements off the count is 4, which loads "ProfileTabs4".
  if (CrossPlayManager::ProfileEnabled()) ++count;
  if (VIPManager::Enabled()) ++count;
  if (AppConstants::FeatureEnabled::Achievements()) ++count;
  return static_cast<std::uint8_t>(count);
}

engine::Routine DialogAddressablePreloader::PreloadProfileSprites() {
  engine::Until crossPlayReady = CrossPlayManager::WaitUntilReady();
  co_await crossPlayReady;
  LoadProfileTabSprites(CountProfileTabs());
}

void DialogAddressablePreloader::FollowProfileTabCount() {
  if (!PreloadProfileSpriteComplete) return;
  const std::uint8_t count = CountProfileTabs();
  if (count != TotalTabSprites) LoadProfileTabSprites(count);
}

void DialogAddressablePreloader::LoadProfileTabSprites(std::uint8_t count) {
  // The count, flag and load number are set before the handler is built, so even a callback run
  // during its construction would find them right.
  TotalTabSprites = count;
  PreloadProfileSpriteComplete = false;
  const int load = ++loads_;
  ProfileTabSprites = std::make_unique<MultiAddressableAssetHandler<engine::Sprite>>(
      "ProfileTabs" + std::to_string(count),
      [weak = Handle(), this, load](bool) {
        // The handle is tested first, because loads_ belongs to a component that may be gone by
        // now.
        if (weak && load == loads_) PreloadProfileSpriteComplete = true;
      });
}
