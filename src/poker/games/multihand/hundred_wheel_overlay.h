#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/event.h"
#include "engine/pointer_events.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "engine/tween.h"

class NumberImages;

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The tap target that skips a running spin and a running win roll-up.
class HundredWheelJammable : public engine::Component, public engine::IPointerDownHandler {
public:
  static inline engine::Event<> OnJamPressed;

  void OnPointerDown(engine::PointerEventData& data) override;
};

// The awarded message's number: how many hands won the bonus.
class WheelFeatureAwardedMessage : public engine::Component {
public:
  NumberImages* numAwarded = nullptr;
};

// The full-screen bonus pieces: burst, awarded and triggered messages, boosts and the win roll-up.
class HundredWheelOverlay : public engine::Component {
public:
  engine::SceneObject* burst = nullptr;
  WheelFeatureAwardedMessage* wheelFeatureAwardedMessage = nullptr;
  engine::SceneObject* wheelTriggeredMessage = nullptr;
  engine::Image* boostMultiplierMessage = nullptr;
  engine::SceneObject* boostGoodLuckMessage = nullptr;
  engine::SceneObject* winContainer = nullptr;
  NumberImages* winNumber = nullptr;
  float growTime = 0.3f;
  float shrinkTime = 0.3f;
  engine::EaseCurve pulseAnimationCurve;
  float awardedGrowDelay = 0.25f;
  float awardedPulseDelay = 0.3f;
  float awardedShrinkDelay = 1.45f;
  float triggeredGrowDelay = 0.3f;
  float triggeredPulseDelay = 0.3f;
  float shrinkTriggeredDelay = 1.65f;
  float introEndDelay = 0.5f;
  float boostMessageDelay = 0.25f;
  float boostPulseDelay = 0.3f;
  float boostShrinkDelay = 2.1f;
  float boostEndDelay = 0.3f;
  float winWaitDelay = 1;
  // Entry k shows multiplier k + 2.
  std::vector<std::shared_ptr<const engine::Sprite>> boostImages;
  engine::Tween burstSpinTween;
  engine::Tween rollupTween;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // 4.75 s with the defaults.
  engine::Routine PlayIntro(int numberShown);
  // 2.95 s with the defaults; a multiplier of 1 shows the good-luck message.
  engine::Routine PlayBoost(int multiplier);
  // Counts 0 up to win; onValueChanged gets every value shown, win last. A jam completes the count.
  engine::Routine PlayWin(int win, std::function<void(int)> onValueChanged);

private:
  void HideAll();
  void Grow(engine::SceneObject* object);
  engine::Tween Shrink(engine::SceneObject* object);
  void Pulse(engine::SceneObject* object);
  void StartBurstSpin();
  engine::SceneObject* AwardedObject() const;
  engine::SceneObject* BoostObject() const;

  engine::Subscription jam_;
};

// The one-line message under the wheel, optionally flashing.
class HundredWheelMessage : public engine::Component {
public:
  engine::Text* Text = nullptr;
  float flashOnDuration = 1.5f;
  float flashOffDuration = 0.25f;

  void SetMessage(const std::string& text, bool flash);

private:
  engine::Routine Flash();
  engine::RoutineHandle currentMessageRoutine;
};
