#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "economy/daily_bonus_wheel.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/tween.h"

namespace engine {
class AudioClip;
class AudioSource;
class CanvasGroup;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
class CoinStreamParticleManager;
class SkipButton;

// The daily bonus panel: shows the wheel and the bonus's parts, spins on a swipe or by itself,
// pays the total together with the next bonus window, rolls the counters up, then hides and
// reports completion. The object keeps itself for the run. Main thread only.
class DailyBonusController : public engine::Component {
public:
  struct WheelSegmentData {
    std::int32_t win = 0;
    std::int32_t segment = 0;
    std::int32_t weight = 0;
  };
  using Direction = DailyBonusWheel::Direction;

  static constexpr int MaxStreakDays = 25;
  static constexpr int MaxFriends = 25;
  static constexpr float AutoSpinSeconds = 4.0f;
  static constexpr float FirstSessionAutoSpinSeconds = 1.5f;

  static DailyBonusController* instance() { return instance_; }
  static DailyBonusController* Instance() { return instance_; }
  // Raised once the panel has been hidden at the end of a bonus.
  static engine::Event<>& OnDailyBonusComplete();
  static const std::array<WheelSegmentData, 11>& SegmentData();

  // Set in the scene; items not named required may stay empty.
  engine::CanvasGroup* canvasGroup = nullptr;  // required
  engine::RectTransform* container = nullptr;
  engine::RectTransform* moveToPos = nullptr;
  DailyBonusWheel* wheel = nullptr;  // required
  engine::Text* rollupCounter = nullptr;
  engine::Text* rollupCounterCash = nullptr;
  engine::SceneObject* inputBlocker = nullptr;
  SkipButton* skipBtn = nullptr;
  std::vector<engine::CanvasGroup*> spinBenefits;
  std::shared_ptr<const engine::AudioClip> spinSound, spinStop, rollupSound, rollupEndSound;
  engine::AudioSource* wheelSource = nullptr;
  engine::Text* wheelAwardValue = nullptr;
  engine::Text* returnAwardValue = nullptr;
  engine::Text* returnStreakValue = nullptr;
  engine::Text* friendAwardValue = nullptr;
  engine::Text* vipAwardValue = nullptr;
  engine::CanvasGroup* overlayGroup = nullptr;
  CoinStreamParticleManager* coinStreamParticleManager = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Starts a bonus for the day streak; onComplete runs once the panel has gone. Ignored while a
  // bonus is showing.
  virtual void AwardBonus(std::int32_t streak, std::function<void()> onComplete);
  virtual void ShowWheel(std::function<void()> tweenCallback);
  virtual void ShowBenefits(bool doFade, float fadeDelay, std::function<void()> fadeCallback);
  virtual void HideBenefits();
  void ShowBenefitsInstantly(bool state);

  // The weighted pick from the engine's random source.
  static WheelSegmentData GetWin();
  // The row that r (0 <= r < total weight) picks.
  static const WheelSegmentData& RowFor(int r);
  static Direction SwipeDirection(engine::Vector2 press, engine::Vector2 release);
  static void OpenPostBonusDialogs();
  // Raised two seconds after the roll-up, as the panel fades: where the lobby's own checks after
  // a bonus (the e-mail sign-up, ...) open their dialogs.
  static engine::Event<>& OnPostBonusDialogs();
  // Where the friend count comes from; 0 without a social service.
  static void SetGameFriendCount(std::function<int()> count);
  // Skips the roll-up counters to their end.
  void JamRollup();

  // The primary pointer, fed by the panel's swipe area (screen pixels).
  void PointerDown(engine::Vector2 position);
  void PointerUp(engine::Vector2 position);

  bool IsActive() const { return active_; }
  bool ShowingDailyWheel() const { return active_; }
  void Destroy();
  std::int32_t Win() const { return win_; }
  std::int32_t WheelWin() const { return wheelWin_; }
  std::int32_t ReturnWin() const { return returnWin_; }
  std::int32_t FriendWin() const { return friendWin_; }
  std::int32_t VipBonus() const { return vipBonus_; }
  Direction SwipeDirectionNow() const { return direction_; }

  static void ResetForTests();

private:
  engine::Routine SwipeListener();
  void StartSpin();
  void OnSpinComplete();
  void Rollup();
  void PayWithNextWindow();
  void CountTo(std::int64_t target, float seconds, std::function<void()> onComplete);
  engine::Routine CreditRollup();
  engine::Routine Finish();
  engine::Routine ShowSkipWhenRollupStarts();
  void HideWheel();
  void PlayOnWheelSource(const std::shared_ptr<const engine::AudioClip>& clip, bool loop);
  void SetCounters(std::int64_t value);

  static inline DailyBonusController* instance_ = nullptr;
  static inline std::function<int()> gameFriendCount_;

  bool active_ = false;
  bool rollupStarted_ = false;
  bool dailyWheelAnimationActive_ = false;
  Direction direction_ = Direction::Clockwise;
  std::int32_t streak_ = 1;
  std::int32_t returnWin_ = 0, friendWin_ = 0, wheelWin_ = 0, vipBonus_ = 0, win_ = 0;
  std::function<void()> onComplete_;
  bool pressed_ = false, released_ = false;
  engine::Vector2 press_{}, release_{};
  engine::Tween rollupTween_;
  std::int64_t rollupValue_ = 0;
  engine::Subscription skip_, spinComplete_;
};
