#pragma once

#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

namespace engine {
class Animator;
class Image;
class RawImage;
struct Sprite;
}  // namespace engine

// The multiplier egg the pterodactyl drops on a card's row: it falls with speed lines, hatches
// when it lands, bursts when the hatch animation ends (its "EggHatched" event) and then shows
// the multiplier.
class FourCardGorrowMultiplierEgg : public engine::Component {
public:
  static constexpr const char* Golden = "Golden";

  // Scene data.
  engine::Image* multiplierDisplay = nullptr;
  engine::RawImage* speedLines = nullptr;
  engine::Animator* eggHatchAnimator = nullptr;
  engine::Animator* eggBurstAnimator = nullptr;

  void OnDisable() override;

  void Initialise(std::shared_ptr<const engine::Sprite> multiplierSprite, std::shared_ptr<const engine::Sprite> eggSprite,
                  bool golden);
  void SetMultiplierDisplay(std::shared_ptr<const engine::Sprite> multiplierSprite,
                            std::shared_ptr<const engine::Sprite> eggSprite, bool golden);
  void SetCanvasSortingOrders();
  // The callback runs once the hatch animation's first clip has played.
  void EggLanded(std::function<void()> callback);
  void EggHatched();
  static engine::Routine WaitForAnimationToFinish(engine::Animator* animator, std::function<void()> callback);

private:
  engine::Subscription hatchEvent_;
};
