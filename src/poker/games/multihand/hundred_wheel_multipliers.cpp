/*
 * Shows how many hands of each row of ten earned the bonus and flies those counts to the wheel.
 * The badge component recounts its rows from the bonus controller's marks, picks a sprite per
 * count and plays the sparkles. The animator then reads the same counts, sends a pooled copy of
 * each shown badge along a curve to the wheel and greys the originals. Its routine ends only when
 * every move and every scaling has ended.
 */
#include "poker/games/multihand/hundred_wheel_multipliers.h"

#include <algorithm>
#include <memory>

#include "engine/catmull_rom.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"
#include "poker/games/multihand/hundred_wheel_bonus_controller.h"
#include "poker/games/multihand/hundred_wheel_stage.h"
#include "poker/round/dealer.h"

// --- sparkle ----------------------------------------------------------------------------------

void HundredWheelSparkleAnimation::OnAnimationCompleteExternal() {
  OnAnimationComplete.Raise();
  // Dropping the subscriptions after the raise means each play starts with just its own handler;
  // without this, handlers from earlier rounds would pile up.
  handlers_.clear();
}

void HundredWheelSparkleAnimation::OnAnimationEvent(const std::string& function, const std::string& /*argument*/) {
  if (function == "OnAnimationCompleteExternal") OnAnimationCompleteExternal();
}

// --- badges -----------------------------------------------------------------------------------

void HundredWheelHandMultipliers::Awake() { Wire(); }

// Scene builders fill the badges after the component is created, so the wiring is redone once
// before the first frame.
void HundredWheelHandMultipliers::Start() {
  if (sparkleAnimations.size() != multipliers.size() || ShowingMultipliers.size() != multipliers.size()) Wire();
}

// Resizes both side lists to match the badges, so one index means the same row in all three. A
// missing badge, or one without a sparkle, leaves a null entry that later steps skip.
void HundredWheelHandMultipliers::Wire() {
  ShowingMultipliers.assign(multipliers.size(), 0);
  sparkleAnimations.assign(multipliers.size(), nullptr);
  for (std::size_t i = 0; i < multipliers.size(); ++i)
    if (multipliers[i]) {
      const auto found = multipliers[i]->Object().GetComponentsInChildren<HundredWheelSparkleAnimation>(true);
      if (!found.empty()) sparkleAnimations[i] = found.front();
    }
  Clear();
}

void HundredWheelHandMultipliers::Clear() {
  // Set before the redraw, as the last flight left the badges in their inactive look.
  multipliersAreActive = true;
  std::fill(ShowingMultipliers.begin(), ShowingMultipliers.end(), 0);
  UpdateMultipliersDisplay();
}

// Recounts every row from the marks instead of adding to old counts, so calling it again is
// harmless. Marks on hands 2 and 7 give row 0 a count of 2. A count is stored only at the tenth
// hand of a row, and rows beyond the badges are ignored.
void HundredWheelHandMultipliers::UpdateMultipliers() {
  const Dealer* dealer = Dealer::_instance();
  const HundredWheelBonusController* bonus = HundredWheelBonusController::Instance();
  if (!dealer) return;
  int count = 0;
  std::size_t row = 0;
  const int hands = static_cast<int>(dealer->hands.size());
  for (int i = 0; i < hands; ++i) {
    if (bonus && bonus->HandHasActivatedBonus(i)) ++count;
    if (i % 10 == 9) {
      if (row < ShowingMultipliers.size()) ShowingMultipliers[row] = count;
      count = 0;
      ++row;
    }
  }
  UpdateMultipliersDisplay();
}

HundredWheelHandMultipliers::SpritePtr HundredWheelHandMultipliers::SpriteFor(int count, bool active) const {
  const std::vector<SpritePtr>& sprites = active ? activeImages : inactiveImages;
  // Sprites start at a count of 1, so a count of 3 uses entry 2. A count without a sprite gives
  // null.
  if (count < 1 || count > static_cast<int>(sprites.size())) return nullptr;
  return sprites[static_cast<std::size_t>(count - 1)];
}

void HundredWheelHandMultipliers::UpdateMultipliersDisplay() {
  for (std::size_t i = 0; i < multipliers.size() && i < ShowingMultipliers.size(); ++i) {
    engine::Image* badge = multipliers[i];
    if (!badge) continue;
    const int count = ShowingMultipliers[i];
    badge->Object().SetActive(count > 0);
    if (count > 0) badge->sprite = SpriteFor(count, multipliersAreActive);
  }
}

void HundredWheelHandMultipliers::DeactivateMultipliers() {
  multipliersAreActive = false;
  UpdateMultipliersDisplay();
}

engine::Routine HundredWheelHandMultipliers::PlaySparkleAnimations() {
  isAnimatingSparkles = false;
  for (std::size_t i = 0; i < ShowingMultipliers.size(); ++i) {
    HundredWheelSparkleAnimation* sparkle = i < sparkleAnimations.size() ? sparkleAnimations[i] : nullptr;
    if (ShowingMultipliers[i] <= 0 || !sparkle) continue;
    isAnimatingSparkles = true;
    sparkle->Object().SetActive(true);
    sparkle->handlers_.push_back(sparkle->OnAnimationComplete.Subscribe([this, sparkle] {
      sparkle->Object().SetActive(false);
      isAnimatingSparkles = false;
    }));
  }
  // With no badge on show (every marked hand in a partial last row) nothing sparkles, and the
  // bonus round goes straight on.
  co_await engine::While([this] { return isAnimatingSparkles; });
}

// --- flight -----------------------------------------------------------------------------------

void HundredWheelMultipliersAnimator::Awake() {
  pool_.reserve(kPoolCapacity);
}

// Reuses a parked image before making a new one. The limit is on images ever created, not on those
// in flight, and null at the limit means the caller must do without.
engine::Image* HundredWheelMultipliersAnimator::Take() {
  if (!pool_.empty()) {
    engine::Image* image = pool_.back();
    pool_.pop_back();
    image->Object().SetActive(true);
    return image;
  }
  if (created_ >= kPoolMaximum) {
    engine::Log::Error("HundredWheelMultipliersAnimator: the multiplier pool is exhausted");
    return nullptr;
  }
  ++created_;
  engine::SceneObject& object = engine::AddUiChild(Object(), "multiplier");
  auto& image = object.AddComponent<engine::Image>();
  image.raycastTarget = false;
  return &image;
}

void HundredWheelMultipliersAnimator::Return(engine::Image* image) {
  if (!image) return;
  // Parking an image twice would let Take hand the same one to two flights.
  if (std::find(pool_.begin(), pool_.end(), image) != pool_.end()) {
    engine::Log::Error("HundredWheelMultipliersAnimator: a multiplier was returned twice");
    return;
  }
  image->Object().SetActive(false);
  pool_.push_back(image);
}

engine::Routine HundredWheelMultipliersAnimator::AnimateFromHandsToWheel(HundredWheelHandMultipliers* hands,
                                                                         HundredWheelController* stage) {
  if (!hands) co_return;
  const engine::Vector3 c = stage ? stage->GetWheelWorldCentre() : engine::Vector3{};
  // Counted down by the tweens' own completion, so no handle outlives its tween.
  auto growing = std::make_shared<int>(0);
  for (std::size_t i = 0; i < hands->multipliers.size() && i < hands->ShowingMultipliers.size(); ++i) {
    const int n = hands->ShowingMultipliers[i];
    engine::Image* badge = hands->multipliers[i];
    if (n <= 0 || !badge || !badge->Object().Rect()) continue;
    engine::Image* flyer = Take();
    // Without an image this row just has no flight; its count and the spins are unaffected.
    if (!flyer) continue;
    engine::RectTransform& from = *badge->Object().Rect();
    engine::RectTransform& rect = *flyer->Object().Rect();
    rect.SetSizeDelta({from.Width(), from.Height()});
    const engine::Vector3 p = from.Position();
    rect.SetPosition(p);
    rect.SetLocalScale({1, 1, 1});
    flyer->preserveAspect = true;
    // The flyer uses the active sprite whatever state the badges are in.
    flyer->sprite = hands->SpriteFor(n, true);
    // Three points bend the flight: the badge, a point halfway across but below the wheel's centre
    // by the dip, and the centre. From (100, 400) to (500, 300) with a dip of 50, the middle point
    // is (300, 250).
    const std::vector<engine::Vector3> control{p, {p.x + (c.x - p.x) * 0.5f, c.y - multiplierDipFromWheelCenter, 0}, c};
    std::vector<engine::Vector3> path = engine::CatmullRomPath(control, kPointsPerSegment);
    // Time follows the curve's length, so all flyers move at the same speed: 600 units at speed
    // 300 take 2 seconds. A speed of 0 or less gives 0 seconds.
    const float seconds = multiplierSpeed > 0 ? engine::PathLength(path) / multiplierSpeed : 0.0f;
    engine::Tween move = engine::PathMove(rect, std::move(path), seconds);
    engine::Tween grow = engine::Tweens::Scale(rect, scaleIncrease, seconds);
    if (!growAnimationCurve.Empty()) grow.SetEase(growAnimationCurve);
    // Both counters go up before their kill handler is attached, so even a tween that ends at once
    // cannot take them below zero.
    ++*growing;
    grow.OnKill([growing] { --*growing; });
    ++flying_;
    move.SetEase(engine::Ease::Linear).OnKill([this, flyer] {
      --flying_;
      // The image goes back to the pool when its move ends, whether it arrived or was stopped
      // early.
      Return(flyer);
    });
  }
  // The badges turn inactive as soon as their copies have set off, while the flight is still
  // running.
  hands->multipliersAreActive = false;
  hands->UpdateMultipliersDisplay();
  // Pointers only: the compiler destroys a co_await operand's temporaries twice.
  const int* stillGrowing = growing.get();
  co_await engine::While([this, stillGrowing] { return flying_ > 0 || *stillGrowing > 0; });
}
