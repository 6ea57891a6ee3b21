/*
 * Turns the daily bonus wheel to a chosen segment, flicks the pointer as boundaries pass and fills
 * the texts that explain the bonus. RotateWheel raises OnSpinStart and starts one tween; its
 * updates drive the flicks and its completion raises OnSpinComplete. A skip press reaches Jam
 * through a subscription held while the wheel is enabled, and Jam finishes that same tween early.
 * Scene parts are tested for null before use, since a scene may leave them out.
 */
#include "economy/daily_bonus_wheel.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "economy/daily_bonus_controller.h"
#include "economy/skip_button.h"
#include "economy/vip_manager.h"
#include "engine/canvas_group.h"
#include "engine/formats.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/tweens.h"
#include "shell/app_constants.h"

namespace {
// How far past a boundary the pointer still flicks, in degrees.
constexpr float FlickWindow = 50.0f;
}

void DailyBonusWheel::RotateWheel(int targetSegment) {
  OnSpinStart.Raise();
  if (helpMessage) helpMessage->SetActive(false);
  if (skipBtn) skipBtn->Object().SetActive(true);
  if (fireworksGroup) fireworksGroup->alpha = 0;
  // Moves the wheel's own position on to the target, and the returned step sets how far to turn.
  // Anticlockwise with 8 segments and a step of 2, that is (2/8 + 3) * 360 = 1170 degrees.
  const int step = AdvanceTo(targetSegment);
  const int n = numberSegments;
  const float angle = direction_ == Direction::AntiClockwise
                          ? (n > 0 ? (static_cast<float>(step) / static_cast<float>(n) + NumberOfTurns()) * 360.0f : 0)
                          : GetRotationAngle(step);
  spinTween_ = TurnTo(angle, RotateDuration());
  spinTween_.OnUpdate([this] { FlickAtBoundaries(); }).OnComplete([this] {
    if (fireworksGroup) fireworksGroup->alpha = 1;
    OnSpinComplete.Raise();
  });
}

// Runs on each update of the turn and passes at most one boundary per call. currentSegment_ is the
// next boundary to meet and carries over from one spin to the next.
void DailyBonusWheel::FlickAtBoundaries() {
  const int n = numberSegments;
  if (!wheel || n <= 0) return;
  // fmod keeps the sign, so the second pass brings negative angles into range: -30 becomes 330.
  const float a = std::fmod(std::fmod(wheel->LocalEulerAngles().z, 360.0f) + 360.0f, 360.0f);
  const float b = direction_ == Direction::AntiClockwise ? a : 360.0f - a;
  const int increment = PointerTriggerAngleIncrement();
  // Boundaries lie half a segment off the centres. With 8 segments the increment is 45, so
  // boundary 2 is at 22 + 90 = 112 and flicks from 112 up to, but not including, 162. The width
  // catches a frame that lands past the boundary.
  const float t = static_cast<float>(increment / 2 + currentSegment_ * increment);
  if (t <= b && b < t + FlickWindow) {
    TriggerPointerFlick();
    currentSegment_ = currentSegment_ + 1 == n ? 0 : currentSegment_ + 1;
  }
}

void DailyBonusWheel::TriggerPointerFlick() {
  if (!pointer) return;
  // Ends a flick still under way, so two tweens never turn the pointer at once.
  if (pointerTween_.Valid()) pointerTween_.Kill(true);
  const float angle = direction_ == Direction::AntiClockwise ? -30.0f : 30.0f;
  // The callback holds the transform itself, so it straightens the pointer that was turned even if
  // the field has changed since.
  engine::RectTransform* flicked = pointer;
  pointerTween_ = engine::Tweens::Rotate(*pointer, {0, 0, angle}, 0.025f)
                      .SetTarget(this)
                      .OnComplete([flicked] { flicked->SetLocalEulerAngles({0, 0, 0}); });
}

void DailyBonusWheel::ShowRollup(std::function<void()> onShowRollup) {
  if (!overlayGroup) return;
  engine::Tweens::Fade(*overlayGroup, 1, 0.25f).SetTarget(this).OnComplete(std::move(onShowRollup));
}

// Also the resting state that Start sets. The help message, hidden by RotateWheel, comes back on a
// wide screen only.
void DailyBonusWheel::HideRollup() {
  if (!overlayGroup) return;
  if (helpMessage) helpMessage->SetActive(widescreen);
  overlayGroup->alpha = 0;
}

// Complete runs the turn's completion, so OnSpinComplete is raised before the controller shows the
// benefits. Without a spin to end, only the skip button is hidden.
void DailyBonusWheel::Jam() {
  if (spinTween_.Valid()) {
    if (spinTween_.IsActive()) spinTween_.Complete();
    if (auto* controller = DailyBonusController::instance()) controller->ShowBenefitsInstantly(true);
  }
  if (skipBtn) skipBtn->Object().SetActive(false);
}

void DailyBonusWheel::Start() {
  HideRollup();
  FillBenefitTexts();
}

void DailyBonusWheel::OnEnable() {
  FillValueLabels();
  skip_ = SkipButton::OnSkipPressed().Subscribe([this] { Jam(); });
}

// The subscription captures this, so it must end here or a skip press would still reach a disabled
// wheel.
void DailyBonusWheel::OnDisable() { skip_.Reset(); }

void DailyBonusWheel::FillBenefitTexts() {
  if (friendMessage)
    friendMessage->SetText("+1 FRIEND = " + std::to_string(AppConstants::DailyAwardBonusPerFriend()) +
                           "\n(MAX 25 FRIENDS)");
  if (returnMessage)
    returnMessage->SetText("+1 DAY = " + std::to_string(AppConstants::DailyAwardBonusPerDay()) + "\n(MAX 25 DAYS)");
  if (vipMessage) {
    std::string name = VIPManager::CurrentTier().Name;
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    vipMessage->SetText(VIPManager::TierID() == 0
                            ? std::string("VIP TIERS = MORE BONUS COINS")
                            : fmt::format("{0}% EXTRA FROM VIP {1} TIER", VIPManager::GetPercentageIncreaseOnWheelSpin(), name));
  }
  if (vipContent) vipContent->SetActive(VIPManager::Enabled());
}

void DailyBonusWheel::FillValueLabels() {
  const auto& rows = DailyBonusController::SegmentData();
  // Labels and rows pair by index and stop at the shorter list: 8 labels with 6 rows leave the
  // last two as they were.
  for (std::size_t i = 0; i < optionalCustomValueTexts.size() && i < rows.size(); ++i)
    if (optionalCustomValueTexts[i]) optionalCustomValueTexts[i]->SetText(ValueLabel(rows[i].win));
}

std::string DailyBonusWheel::ValueLabel(int win) { return engine::Format::Number(win); }
