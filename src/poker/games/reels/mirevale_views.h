#pragma once

#include <functional>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/event.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/round/spin_audio.h"

namespace engine {
class Button;
class CanvasGroup;
class SceneObject;
}  // namespace engine

// The bonus panel: the bonus-available indicator and the previous and next buttons of the
// fifth-card selection. Published while enabled.
class MirevaleBonusUIController : public engine::Component {
public:
  // Scene data, not owned.
  engine::CanvasGroup* bonusCanvasGrp = nullptr;
  engine::SceneObject* enabledGrp = nullptr;
  engine::SceneObject* buttonsGrp = nullptr;
  engine::Button* nextBtn = nullptr;
  engine::Button* prevBtn = nullptr;

  static MirevaleBonusUIController* _instance() { return instance_; }
  static void ResetForTests() { instance_ = nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void SetMirevaleEnabled();
  void SetMirevaleSelectionEnabled();
  void SetMirevaleDisabled();
  void NextPressed();
  void PreviousPressed();
  void OnButtonPressed();

private:
  static inline MirevaleBonusUIController* instance_ = nullptr;
  engine::Subscription next_;
  engine::Subscription previous_;
};

// Relays the reveal clip's begin and end events, which the clip names by these functions.
class MirevaleBonusAnimationCallback : public engine::Component, public engine::AnimationEventReceiver {
public:
  engine::Event<> OnAnimationBegan;
  engine::Event<> OnAnimationEnded;

  void CallAnimationBegan();
  void CallAnimationEnded();
  void OnAnimationEvent(const std::string& function, const std::string& argument) override;
};

// The bonus picture on a hand's display: the reveal on the main hand, a still on the others.
class MirevaleBonusAnimationBehaviour : public engine::Component {
public:
  static constexpr const char* DoPlay = "doPlay";

  // Scene data, not owned.
  bool isMainHand = false;
  engine::CanvasGroup* animatedGroup = nullptr;
  engine::Animator* animatedImage = nullptr;
  MirevaleBonusAnimationCallback* animationCallback = nullptr;
  engine::CanvasGroup* staticGroup = nullptr;
  engine::SceneObject* staticBackground = nullptr;

  void Hide();
  void Show();
  // Main hand only. The ended callback always runs, at once when there is nothing to play, so a
  // reveal that cannot play never holds the deal.
  void Play(std::function<void()> began, std::function<void()> ended);
  void OnAnimationBegan();
  void OnAnimationEnded();
  void Hold(bool shouldHold);
  void ForceHideStaticBackground();

private:
  // The display group on this object, which shows or hides the picture as a whole.
  engine::CanvasGroup* OwnGroup() const;

  std::function<void()> animationBeganCallback_;
  std::function<void()> animationEndedCallback_;
  engine::Subscription began_;
  engine::Subscription ended_;
};

// A reel hand's display with the bonus picture.
class MirevaleHandInterface : public SpinHandInterface {
public:
  MirevaleBonusAnimationBehaviour* mirevaleAnimator = nullptr;

  void Awake() override;
  // Plays the reveal; done runs when it has ended.
  void OnMirevaleAwarded(std::function<void()> done);
  void SetVisibleCardSprite(int index, CardPtr card);
  void SetAllCardSprites(int index, CardPtr card);
};

// The bonus picture for the placeholder card, the ordinary faces otherwise.
class MirevaleCardSpriteBinding : public CardSpriteBinding {
public:
  Picture staticMirevaleSprite;

  Picture GetCardSprite(const Card& card, bool miniCard) const override;
};

class MirevaleAudio : public AudioControllerOf<MirevaleAudio, SpinAudio> {
public:
  AudioClipRef mirevaleAwarded;

  void PlayMirevaleAwarded();
};
