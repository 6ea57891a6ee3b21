#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/pointer_events.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand_eval_audio_strategy.h"
#include "shell/audio_source_pool.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine

// The hundred-hand control panel: turbo still deals the main hand visibly, the jam button only
// hurries the draw and the roll-up, the speed can change mid-round, and every win reset also
// empties the win columns.
class CorlithGameInterface : public GameInterface {
public:
  engine::Button* XpDisplayBtn = nullptr;       // optional
  MultiStageButton* tutorialSpeedBtn = nullptr;  // optional
  engine::Button* betMaxBtn = nullptr;          // optional

  // In turbo the first speed's interval, so the main hand stays visible.
  float TimeBetweenCard() const override;
  void Initialise() override;
  void IdleStateBegins() override;
  void IdleStateEnds() override;
  void JamPressed() override;
  void ResetWin() override;
  // The total bet as a bare number.
  void SetBetCounter() override;

  void BetMaxPressed();
  void XpDisplayPressed();

private:
  std::vector<engine::Subscription> corlithWired_;
};

// The portrait panel scrolls its list of hands group by group during the wheel game's draw.
class CorlithGameInterface_Portrait : public CorlithGameInterface {
public:
  // One marker per group of ten hands in the list.
  std::vector<engine::RectTransform*> groupTransforms;
  engine::ScrollRect* scrollRect = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void IdleStateBegins() override;
  void IdleStateEnds() override;

  void OnHandGroupChanged(int groupIndex);
  void TweenToScrollPosition_Internal(float position, float duration, float delay, std::function<void()> callback);

  // The list's vertical position, 0 the bottom, 1 the top; 0 without a panel or list.
  static float CurrScrollPosition();
  static void TweenToScrollPosition(float position, float duration, float delay, std::function<void()> callback);
  // Raised by the portrait wheel dealer with the group now being drawn.
  static inline engine::Event<int> onHandGroupChanged;

private:
  engine::Subscription groupChanged_;
};

// The hand-result clips by result: thirteen kinds from a loss up to a royal flush.
class CorlithEvalAudioStrategy : public HandEvalAudioStrategy {
public:
  std::vector<AudioClipRef> evalSounds;

  // The hand index is not used; beyond the table the last clip.
  AudioClipRef GetClip(std::int32_t index, EvalType eval) const override;
  // 0 (with a logged error) for results of 41 and above.
  static int ReturnSoundIndex(EvalType eval);
};

namespace PenwickAndCorlith {

class CorlithAudio : public GameAudio {
public:
  // Takes the hundred-hand result table over any other result strategy on its object.
  void Awake() override;
  void PlayAltClick();
};

}  // namespace PenwickAndCorlith

// Tap targets that skip the daily bonus's count-up and its wheel spin.
class RollupJammable : public engine::Component, public engine::IPointerDownHandler {
public:
  static inline engine::Event<> OnJamPressed;
  void OnPointerDown(engine::PointerEventData& data) override;
};

class WheelJammable : public engine::Component, public engine::IPointerDownHandler {
public:
  static inline engine::Event<> OnJamPressed;
  void OnPointerDown(engine::PointerEventData& data) override;
};
