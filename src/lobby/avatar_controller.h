#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
struct Texture;
}

// One avatar shipped with the app.
struct AvatarData {
  std::string Key;
  std::shared_ptr<const engine::Texture> Texture;
  // 0 is free.
  std::int32_t Cost = 0;
};

// The avatar catalogue and the avatars the player has unlocked. With HasAvatars off the catalogue
// is never loaded and the controller is ready once it exists. Main thread only.
class AvatarController : public engine::Component {
public:
  static constexpr bool HasAvatars = false;
  static constexpr const char* avatarPlayerPrefsKey = "unlocked_avatars";
  static constexpr char avatarPlayerPrefsSeparator = ',';

  // Scene setting: the content label of the avatar assets.
  std::string avatarLabel;

  void Awake() override;
  void OnDestroy() override;

  // At once when ready, else when the controller is created, in the order asked.
  static void CallWhenInitialised(std::function<void()> action);
  static const AvatarData* GetAvatarData(const std::string& key);
  // Load order; empty without a controller.
  static std::vector<const AvatarData*> GetAllAvatarData();
  static void UnlockAvatar(const std::string& key);
  static bool AvatarIsUnlocked(const std::string& key);
  static engine::Event<>& OnAvatarsChange();
  static AvatarController* Instance();

  // A record as it arrives from the content load; a later one of the same key replaces it.
  void OnAvatarDataLoaded(AvatarData data);

  static void ResetForTests();

private:
  std::vector<AvatarData> avatarData_;
};
