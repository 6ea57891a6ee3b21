/*
 * Runs one daily bonus from the opening of the panel to its fade-out. AwardBonus fixes the streak
 * and friend parts, SwipeListener waits for a swipe or a timeout, StartSpin picks the wheel part
 * and the VIP part, and Rollup adds the four, pays them and starts the counters. Finish and
 * HideWheel then close the panel. The steps hand over through tween callbacks, engine routines and
 * the wheel's OnSpinComplete event, so the parts live in members between them. The coins are paid
 * before the counters move, so skipping the count changes no amount.
 */
#include "economy/daily_bonus_controller.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "economy/coin_stream_particle_manager.h"
#include "economy/credit_manager.h"
#include "economy/daily_bonus_system.h"
#include "economy/skip_button.h"
#include "economy/vip_manager.h"
#include "engine/audio_source.h"
#include "engine/canvas_group.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/crash_report_settings.h"
#include "services/web/facebook_login.h"
#include "services/web/federated_user_system.h"
#include "services/web/user_data.h"
#include "shell/app_constants.h"
#include "shell/loading.h"
#include "shell/log_manager.h"

namespace {
constexpr float BenefitFadeSeconds = 0.5f;
// Measured from the start of one fade to the start of the next. It is longer than
// BenefitFadeSeconds, so the fades never overlap.
constexpr float BenefitFadeGap = 1.0f;
constexpr float RollupPauseSeconds = 2.0f;
constexpr float FinishPauseSeconds = 2.0f;
constexpr float PanelFadeSeconds = 0.5f;
}  // namespace

// The event is a function-local static: it is built on first use and outlives the panel, so code
// may subscribe before a panel exists.
engine::Event<>& DailyBonusController::OnDailyBonusComplete() {
  static engine::Event<> event;
  return event;
}

const std::array<DailyBonusController::WheelSegmentData, 11>& DailyBonusController::SegmentData() {
  static const std::array<WheelSegmentData, 11> rows = {{
      {200, 5, 110},
      {300, 3, 265},
      {400, 2, 170},
      {500, 10, 70},
      {600, 8, 60},
      {700, 6, 50},
      {800, 0, 40},
      {1000, 4, 30},
      {2000, 1, 20},
      {3000, 7, 10},
      {4000, 9, 5},
  }};
  return rows;
}

void DailyBonusController::Awake() {
  // The additive scene that made it unloads right after.
  Object().DontDestroyOnLoad();
}

void DailyBonusController::OnEnable() {
  instance_ = this;
  SetCounters(0);
  if (rollupCounter) rollupCounter->Object().SetActive(false);
  if (rollupCounterCash) rollupCounterCash->Object().SetActive(false);
  HideBenefits();
  // The handler captures this, so OnDisable has to drop the subscription.
  skip_ = SkipButton::OnSkipPressed().Subscribe([this] { JamRollup(); });
  // Read once per enable: a remote value that changes later has no effect until the panel is
  // enabled again.
  dailyWheelAnimationActive_ =
      AppConstants::FeatureEnabled::DailyWheelAnimationEnabled() &&
      RemoteConfigManager::GetFeatureEnabled(
          std::string(AppConstants::RemoteConfig::FeatureEnabled::DailyWheelAnimation), false);
}

void DailyBonusController::OnDisable() {
  // Another panel may have taken instance_ over by now, so it is cleared only while it still
  // points here.
  if (instance_ == this) instance_ = nullptr;
  skip_.Reset();
}

void DailyBonusController::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void DailyBonusController::Destroy() { Object().Destroy(); }

void DailyBonusController::AwardBonus(std::int32_t streak, std::function<void()> onComplete) {
  // active_ stays set until HideWheel's fade has ended; a call before that is dropped together
  // with its onComplete.
  if (active_) return;
  active_ = true;
  rollupStarted_ = false;
  streak_ = streak;
  onComplete_ = std::move(onComplete);
  if (inputBlocker) inputBlocker->SetActive(true);
  if (canvasGroup) canvasGroup->blocksRaycasts = true;

  // The cap limits the coins only. streak_ keeps the uncapped number, which PayWithNextWindow
  // stores: a streak of 30 pays for 25 days but is saved as 30.
  const std::int32_t days = std::clamp(streak, 0, MaxStreakDays);
  returnWin_ = days * AppConstants::DailyAwardBonusPerDay();
  CrashReportSettings::SetDailyBonusWin(returnWin_, days);
  if (returnStreakValue) returnStreakValue->SetText(std::to_string(days));
  if (returnAwardValue) returnAwardValue->SetText(std::to_string(returnWin_));

  const FacebookLogin* facebook = FederatedUserSystem::GetLoginService<FacebookLogin>();
  // A source set through SetGameFriendCount wins over Facebook. The clamp below keeps a negative
  // or very large count out of the payout.
  const int counted = gameFriendCount_ ? gameFriendCount_() : facebook ? facebook->GetGameFriendCount() : 0;
  const int friends = std::clamp(counted, 0, MaxFriends);
  friendWin_ = friends * AppConstants::DailyAwardBonusPerFriend();
  if (friendAwardValue) friendAwardValue->SetText(std::to_string(friendWin_));

  ShowWheel([this] { ShowBenefits(true, 1.0f, nullptr); });
}

void DailyBonusController::ShowWheel(std::function<void()> tweenCallback) {
  for (std::size_t i = 0; i < spinBenefits.size() && i < 3; ++i)
    if (spinBenefits[i]) spinBenefits[i]->alpha = 0;
  if (wheel && wheel->overlayGroup) wheel->overlayGroup->alpha = 0;
  if (wheelAwardValue) wheelAwardValue->SetText("0");
  const auto shown = [this, tweenCallback = std::move(tweenCallback)] {
    if (canvasGroup) {
      canvasGroup->interactable = true;
      canvasGroup->alpha = 1;
    }
    if (tweenCallback) tweenCallback();
    StartRoutine(SwipeListener(), "SwipeListener");
  };
  // Without both transforms there is nowhere to move to, but shown must still run, because it
  // starts the listener that leads to the spin.
  if (!container || !moveToPos) return shown();
  engine::Vector2 position = container->AnchoredPosition();
  position.y = moveToPos->AnchoredPosition().y;
  engine::Tweens::AnchorPos(*container, position, 0).SetTarget(this).OnComplete(shown);
}

// With three groups and a delay of 1 s, the fades start 1, 2 and 3 s after the call and the last
// ends at 3.5 s. Null entries take up no time slot.
void DailyBonusController::ShowBenefits(bool doFade, float fadeDelay, std::function<void()> fadeCallback) {
  if (spinBenefits.empty()) return;
  if (!doFade) {
    ShowBenefitsInstantly(true);
    return;
  }
  engine::Sequence sequence = engine::Tweens::NewSequence();
  float at = 0;
  for (engine::CanvasGroup* group : spinBenefits) {
    if (!group) continue;
    sequence.Insert(at, engine::Tweens::Fade(*group, 1, BenefitFadeSeconds));
    at += BenefitFadeGap;
  }
  if (fadeCallback) sequence.AppendCallback(std::move(fadeCallback));
  sequence.SetDelay(fadeDelay);
  sequence.SetTarget(this);
}

void DailyBonusController::HideBenefits() { ShowBenefitsInstantly(false); }

void DailyBonusController::ShowBenefitsInstantly(bool state) {
  for (engine::CanvasGroup* group : spinBenefits)
    if (group) group->alpha = state ? 1.0f : 0.0f;
}

const DailyBonusController::WheelSegmentData& DailyBonusController::RowFor(int r) {
  // Strictly greater: each row then wins for exactly its weight's share of r.
  int running = 0;
  // For r = 374 the sum goes 110, then 375, which is above r, so the 300 row wins. For r = 375 it
  // has to go on to 545, the 400 row.
  for (const WheelSegmentData& row : SegmentData()) {
    running += row.weight;
    if (running > r) return row;
  }
  // Reached only when r is not below the total weight. The first row is returned so that the
  // caller still gets a row that exists.
  LogManager::LogError("The end times are here");
  return SegmentData().front();
}

DailyBonusController::WheelSegmentData DailyBonusController::GetWin() {
  int total = 0;
  // Summed from the table, so the draw range follows any change of the weights.
  for (const WheelSegmentData& row : SegmentData()) total += row.weight;
  return RowFor(engine::Random::Range(0, total));
}

// Compares the signs of the two moves, not their lengths. From (100, 100) to (150, 40) dx is false
// and dy is true, so the result is Clockwise. No move counts as true, so a plain tap gives
// AntiClockwise.
DailyBonusController::Direction DailyBonusController::SwipeDirection(engine::Vector2 press, engine::Vector2 release) {
  const bool dx = press.x - release.x >= 0;
  const bool dy = press.y - release.y >= 0;
  return dx == dy ? Direction::AntiClockwise : Direction::Clockwise;
}

void DailyBonusController::PointerDown(engine::Vector2 position) {
  // The first press is kept until SwipeListener clears it, so a second finger or press cannot move
  // the start point.
  if (pressed_) return;
  pressed_ = true;
  press_ = position;
}

void DailyBonusController::PointerUp(engine::Vector2 position) {
  if (!pressed_) return;
  released_ = true;
  release_ = position;
}

engine::Routine DailyBonusController::SwipeListener() {
  const bool secondSession = UserData::GetSessionCount() == 2;
  const float autoSpin = secondSession ? FirstSessionAutoSpinSeconds : AutoSpinSeconds;
  float elapsed = 0;
  // Drops touches made before the panel was listening; they would otherwise spin the wheel on the
  // first frame.
  pressed_ = released_ = false;
  while (true) {
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
    // Checked before the timeout, so a swipe that ends in the last frame still sets the direction.
    // On a timeout direction_ keeps its earlier value, which is Clockwise until a first swipe.
    if (pressed_ && released_) {
      direction_ = SwipeDirection(press_, release_);
      break;
    }
    if (elapsed >= autoSpin) break;
  }
  pressed_ = released_ = false;
  StartSpin();
}

void DailyBonusController::StartSpin() {
  // Subscribed before RotateWheel, so the end of the spin cannot be missed.
  if (wheel) spinComplete_ = wheel->OnSpinComplete.Subscribe([this] { OnSpinComplete(); });
  // The result is settled before the wheel turns; the wheel is only told which segment to stop on.
  const WheelSegmentData row = GetWin();
  wheelWin_ = row.win;
  // Worked out on the sum of the other three parts, so it must come after wheelWin_ is set. The
  // cast drops any fraction of a coin.
  vipBonus_ = VIPManager::Enabled() ? static_cast<std::int32_t>(VIPManager::GetIncreasedDailyBonusAmount(
                                          static_cast<double>(friendWin_) + wheelWin_ + returnWin_))
                                    : 0;
  // A panel without a wheel still pays its bonus.
  if (!wheel) return OnSpinComplete();
  wheel->SetDirection(direction_);
  wheel->RotateWheel(row.segment);
  PlayOnWheelSource(spinSound, false);
}

void DailyBonusController::OnSpinComplete() {
  spinComplete_.Reset();
  PlayOnWheelSource(spinStop, false);
  Invoke("Rollup", RollupPauseSeconds, [this] { Rollup(); });
}

void DailyBonusController::Rollup() {
  if (skipBtn) {
    // Hidden until rollupStarted_ is set, because before that there is no running count for
    // JamRollup to complete.
    skipBtn->Object().SetActive(false);
    StartRoutine(ShowSkipWhenRollupStarts());
  }
  if (rollupCounter) rollupCounter->Object().SetActive(true);
  if (rollupCounterCash) rollupCounterCash->Object().SetActive(true);
  SetCounters(0);
  if (wheelAwardValue) wheelAwardValue->SetText(std::to_string(wheelWin_));
  if (vipAwardValue) vipAwardValue->SetText(std::to_string(vipBonus_));
  // Must be final before PayWithNextWindow, which pays and stores it. For example, 300 from the
  // wheel, 500 for the streak, no friends and 160 for VIP make 960.
  win_ = wheelWin_ + returnWin_ + friendWin_ + vipBonus_;
  PayWithNextWindow();
  if (dailyWheelAnimationActive_) {
    StartRoutine(CreditRollup());
  } else {
    rollupStarted_ = true;
    CountTo(win_, CreditManager::GetRollupLength(win_), [this] { StartRoutine(Finish()); });
  }
  PlayOnWheelSource(rollupSound, true);
  KxNotificationManager::ScheduleLocalNotifications();
}

// The coins and the mark that stops the bonus repeating go in one transaction: a run killed
// before the panel closes must not owe the same bonus again.
void DailyBonusController::PayWithNextWindow() {
  // Stays open until the method returns, so lastWheelWin joins the coins and the next window.
  // SetDailyStreak changes memory only and has to precede AwardAndAdvance, which writes that
  // value.
  engine::StoredSettings::Transaction batch;
  // The streak this bonus paid is the one the clock stores.
  DailyBonusSystem::SetDailyStreak(streak_);
  DailyBonusSystem::AwardAndAdvance(win_);
  engine::StoredSettings::SetInt("lastWheelWin", win_);
}

void DailyBonusController::SetCounters(std::int64_t value) {
  rollupValue_ = value;
  const std::string text = CreditManager::GetCoinStringOf(value);
  if (rollupCounter) rollupCounter->SetText(text);
  if (rollupCounterCash) rollupCounterCash->SetText(text);
}

void DailyBonusController::CountTo(std::int64_t target, float seconds, std::function<void()> onComplete) {
  if (!rollupCounter) seconds = 0;  // nothing to count on
  // Counts from rollupValue_, which Rollup has just set to 0. Writing through SetCounters keeps
  // the value and both texts in step.
  rollupTween_ = engine::Tweens::To([this] { return rollupValue_; }, [this](std::int64_t v) { SetCounters(v); },
                                    target, seconds)
                     .SetTarget(this)
                     .OnComplete(std::move(onComplete));
}

engine::Routine DailyBonusController::CreditRollup() {
  if (overlayGroup) engine::Tweens::Fade(*overlayGroup, 1, 0.25f).SetTarget(this);
  co_await engine::Seconds(1.0f);
  rollupStarted_ = true;
  CountTo(win_, CreditManager::GetRollupLength(win_), [this] {
    if (coinStreamParticleManager) coinStreamParticleManager->Stop();
    StartRoutine(Finish());
  });
  if (coinStreamParticleManager && coinStreamParticleManager->IsActiveAndEnabled())
    coinStreamParticleManager->StartRoutine(coinStreamParticleManager->Play());
}

engine::Routine DailyBonusController::ShowSkipWhenRollupStarts() {
  co_await engine::Until([this] { return rollupStarted_; });
  if (skipBtn) skipBtn->Object().SetActive(true);
}

// Completes the tween rather than stopping it, since Finish is started from the tween's
// OnComplete. A press while nothing is counting is ignored.
void DailyBonusController::JamRollup() {
  if (rollupTween_.Valid() && rollupTween_.IsActive()) rollupTween_.Complete();
}

engine::Routine DailyBonusController::Finish() {
  // The roll-up sound loops, so this call is also what ends it.
  PlayOnWheelSource(rollupEndSound, false);
  co_await engine::Seconds(FinishPauseSeconds);
  HideWheel();
  LogManager::Log("CompleteDailyBonus for session " + std::to_string(UserData::GetSessionCount()));
  OpenPostBonusDialogs();
}

void DailyBonusController::HideWheel() {
  const auto faded = [this] {
    if (wheel) wheel->ResetWheel();
    if (inputBlocker) inputBlocker->SetActive(false);
    if (rollupCounter) rollupCounter->Object().SetActive(false);
    if (rollupCounterCash) rollupCounterCash->Object().SetActive(false);
    win_ = 0;
    // Moved out and cleared before the call, so it runs once. active_ is still true here, so an
    // AwardBonus made from inside done is ignored.
    const std::function<void()> done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
    Loading::CheckForMoreGamesPopup();
    if (canvasGroup) {
      canvasGroup->blocksRaycasts = false;
      canvasGroup->interactable = false;
    }
    // Cleared before the event is raised, so a subscriber may start the next bonus.
    active_ = false;
    OnDailyBonusComplete().Raise();
  };
  if (!canvasGroup) return faded();
  engine::Tweens::Fade(*canvasGroup, 0, PanelFadeSeconds).SetTarget(this).OnComplete(faded);
}

// The spin, stop, roll-up and end sounds share one source, so each call cuts off the sound before
// it. A null clip still stops the source.
void DailyBonusController::PlayOnWheelSource(const std::shared_ptr<const engine::AudioClip>& clip, bool loop) {
  if (!wheelSource) return;
  wheelSource->Stop();
  if (!clip) return;
  wheelSource->clip = clip;
  wheelSource->loop = loop;
  wheelSource->Play();
}

void DailyBonusController::OpenPostBonusDialogs() {
  if (OnPostBonusDialogs().HasSubscribers()) OnPostBonusDialogs().Raise();
}

engine::Event<>& DailyBonusController::OnPostBonusDialogs() {
  static engine::Event<> event;
  return event;
}
void DailyBonusController::SetGameFriendCount(std::function<int()> count) { gameFriendCount_ = std::move(count); }

// Clears the static members only; subscribers of the two static events stay.
void DailyBonusController::ResetForTests() {
  instance_ = nullptr;
  gameFriendCount_ = nullptr;
}
