#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "engine/geometry.h"
#include "keno/games/gorrow_animation_controller.h"

namespace engine {
class Prefab;
struct Sprite;
}  // namespace engine

// The four-card Gorrow pterodactyl: it perches and fidgets, and after a draw in which multiplied
// cards won it flies over the pay list and drops a multiplier egg on each such card's row, the
// highest card first; the draw completes when it calls back. Not tied to the game menu.
class FourCardGorrowAnimationController : public GorrowAnimationController {
public:
  using EggInformation = std::pair<int, int>;  // board index, multiplier
  static constexpr const char* FidgetAnimationName = "Fidget";
  static constexpr const char* FlyAnimationName = "Fly";
  static constexpr float PterodactylFidgetTime = 4.0f;
  static constexpr float WaitPointOneSeconds = 0.1f;
  static constexpr float PterodactylRotationTime = 0.3f;
  static constexpr float TimeBeforeEggDrop = 1.0f;
  static constexpr float TimeAfterEggDrop = 3.0f;
  static constexpr float EggFallTime = 0.3f;
  static constexpr float PterodactylResetTime = 0.5f;
  static constexpr engine::Vector3 PterodactylFlightRotation{0, 0, 0};
  // The perched pose: the rotation (0, 0, 0.4, 0.9) as an angle about z.
  static constexpr float PterodactylStationaryRotationZ = 47.9f;

  // The board index of each multiplier egg once it has hatched on its row.
  static inline engine::Event<int> EggHatched;

  // Scene data.
  engine::Animator* multiplierPterodactyl = nullptr;
  engine::RectTransform* pterodactylEggDropPosition = nullptr;
  engine::RectTransform* pterodactylStartPoint = nullptr;
  engine::RectTransform* pterodactylStationaryPoint = nullptr;
  engine::RectTransform* pterodactylEndPoint = nullptr;
  std::vector<engine::RectTransform*> pterodactylEggLandingPositions;
  std::shared_ptr<engine::Prefab> eggTemplate;
  std::vector<std::shared_ptr<const engine::Sprite>> multiplierSprites;
  std::shared_ptr<const engine::Sprite> normalEggGraphic, goldenEggGraphic;

  engine::RectTransform* pterodactylTransform = nullptr;
  // The delivered eggs, until the next draw starts; emptied with the controller.
  static inline std::vector<engine::SceneObject*> EggsInScene;

  static FourCardGorrowAnimationController* Instance() { return instance_; }
  static bool IsFlightActive() { return _pterodactylFlightActive; }
  static bool IsFlying() { return _pterodactylFlying; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnGameStart() override;

  // The callback runs at once when no multiplied card won.
  void StartPterodactylFlight(const std::vector<int>& multipliers, std::function<void()> callback);
  static std::vector<EggInformation> GetEggInformation(const std::vector<int>& multipliers);
  static int GetMultiplierSpriteIndexFromValue(int multiplier);
  std::shared_ptr<const engine::Sprite> GetEggSpriteIndexFromValue(int multiplier) const;
  static bool IsGolden(int multiplier);
  void ResetPterodactylFlightAnimation();
  static void ResetEggs();

private:
  engine::Routine PterodactylFlight(std::vector<EggInformation> eggs, std::function<void()> callback);
  engine::Routine PterodactylDropEggs(std::vector<EggInformation> eggs);
  void PterodactylDropEgg(int landingIndex, int multiplierValue, std::function<void()> callback);
  engine::Routine PterodactylFidget();
  void SetFlying(bool flying);

  static inline FourCardGorrowAnimationController* instance_ = nullptr;
  static inline bool _pterodactylFlightActive = false;
  static inline bool _pterodactylFlying = false;
  engine::Subscription gameStart_;
  bool eggLanded_ = false;
};
