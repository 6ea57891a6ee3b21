#pragma once

#include <cstdint>
#include <memory>

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
struct Sprite;
}
template <typename T>
class MultiAddressableAssetHandler;

// Loads the profile dialog's tab pictures early, once per scene, for as many tabs as the
// features on at start give, and again when the tab bar finds the features changed since. A second
// preloader removes itself. Main thread only.
class DialogAddressablePreloader : public engine::Component {
public:
  static DialogAddressablePreloader* Instance() { return instance_; }

  // The tab pictures by name ("2of4"); none before the load starts.
  std::unique_ptr<MultiAddressableAssetHandler<engine::Sprite>> ProfileTabSprites;
  std::uint8_t TotalTabSprites = 0;
  // True once the load has ended, whatever its outcome.
  bool PreloadProfileSpriteComplete = false;

  DialogAddressablePreloader();
  ~DialogAddressablePreloader() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Profile and Friends always, and one tab for each feature on.
  static std::uint8_t CountProfileTabs();
  // After a finished load: when the features now on give another number of tabs, loads that
  // number's pictures; PreloadProfileSpriteComplete is false until that load ends.
  void FollowProfileTabCount();

  static void ResetForTests() { instance_ = nullptr; }

private:
  engine::Routine PreloadProfileSprites();
  void LoadProfileTabSprites(std::uint8_t count);
  // Numbers the loads, so that only the latest one's end counts.
  int loads_ = 0;
  static inline DialogAddressablePreloader* instance_ = nullptr;
};
