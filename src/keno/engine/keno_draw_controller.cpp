/*
 * Plays out an already decided draw over time. BeginDraw starts DrawChosenLoop as a routine, which
 * awaits PresentNumbers; that pauses, calls Draw for each number and so raises OnDraw, and
 * AnimationComplete raises OnDrawComplete at the end. The ball variant overrides these steps to
 * add an animator, a delay and a flying ball per number, kept in drawBallInstances until
 * ClearLastGame. isDrawing keeps a second draw from starting while one runs.
 */
#include "keno/engine/keno_draw_controller.h"

#include <algorithm>
#include <string>

#include "engine/scene_object.h"
#include "engine/tweens.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_interface.h"

void KenoDrawController::OnDestroy() {
  // Nothing may reach a controller that is gone.
  if (instance_ == this) instance_ = nullptr;
}

void KenoDrawController::OnEnable() {
  speed_ = KenoGameInterface::OnGameSpeedIndexChanged.Subscribe([this](int index) { SetGameSpeedIndex(index); });
}

void KenoDrawController::SetGameSpeedIndex(int index) {
  // With no durations last would be -1, and std::clamp is undefined when its upper bound is below
  // its lower one.
  if (drawDuration.empty()) return;
  const int last = static_cast<int>(drawDuration.size()) - 1;
  GameSpeed = drawDuration[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void KenoDrawController::BeginDraw() {
  if (isDrawing) return;
  isDrawing = true;
  StartRoutine(DrawChosenLoop(), "DrawChosenLoop");
}

void KenoDrawController::Draw(int, int number) { OnDraw.Raise(number); }

void KenoDrawController::AnimationComplete() { OnDrawComplete.Raise(); }

engine::Routine KenoDrawController::PresentNumbers() {
  const KenoGame* game = KenoGame::Instance();
  // The numbers are copied once, so a change to CurrentDrawBag during the presentation does not
  // show. Without a game twenty zeros are presented.
  const auto numbers = game ? game->CurrentDrawBag : std::array<int, KenoGame::NumDrawnNumbers>{};
  for (int step = 0; step < KenoGame::NumDrawnNumbers; ++step) {
    // Reversing changes the order only: step 0 presents index 19, and each number keeps its own
    // draw position.
    const int i = reverseDrawTargets ? KenoGame::NumDrawnNumbers - 1 - step : step;
    // GameSpeed is read anew for each pause, so a speed change takes effect from the next pause
    // on.
    co_await engine::Seconds(GameSpeed);
    Draw(i, numbers[static_cast<std::size_t>(i)]);
  }
  co_await engine::Seconds(GameSpeed);
}

engine::Routine KenoDrawController::DrawChosenLoop() {
  co_await PresentNumbers();
  // Cleared before the event, so a listener of OnDrawComplete can begin another draw at once.
  isDrawing = false;
  AnimationComplete();
}

void KenoBallDrawController::BeginDraw() {
  // The base class checks this too, but only after the animator would have been set again.
  if (isDrawing) return;
  if (drawAnimator) drawAnimator->SetBool("doPlay", true);
  KenoDrawController::BeginDraw();
}

engine::Routine KenoBallDrawController::DrawChosenLoop() {
  // With the default delay of 0.2 s and a GameSpeed of 0.1 the first ball comes at 0.3 s, and
  // completion follows at 0.2 + 21 * 0.1 = 2.3 s.
  co_await engine::Seconds(delayBetweenDrawAnimationAndBallRelease);
  co_await PresentNumbers();
  AnimationComplete();
  isDrawing = false;
}

// Balls are moved in their parent's local space, while the markers may sit under other parents, so
// positions go through world space. z is dropped to 0; without a parent rect the world position is
// used as it is.
engine::Vector3 KenoBallDrawController::InParentSpace(const engine::RectTransform& target) const {
  const engine::RectTransform* parent = drawBallParent ? drawBallParent->Rect() : nullptr;
  if (!parent) return target.Position();
  const engine::Vector3 world = target.Position();
  const engine::Vector2 local = parent->WorldMatrix().Inverse().Apply({world.x, world.y});
  return {local.x, local.y, 0.0f};
}

const engine::RectTransform* KenoBallDrawController::Target(int index) const {
  if (index < 0 || index >= static_cast<int>(drawBallTargetPositions.size())) return nullptr;
  return drawBallTargetPositions[static_cast<std::size_t>(index)];
}

// A ball returned here has a rect, and drawBallStartPos is set; Draw and ShowLandedDraw use both
// without checking again.
KenoDrawBall* KenoBallDrawController::AddBall(int index) {
  if (!ballTemplate || !drawBallStartPos) return nullptr;
  engine::SceneObject& ball = engine::Instantiate(*ballTemplate, drawBallParent);
  ball.SetName("DrawnBall" + std::to_string(index));
  ball.SetActive(true);
  engine::RectTransform* rect = ball.Rect();
  auto* drawBall = ball.GetComponent<KenoDrawBall>();
  if (!rect || !drawBall) return nullptr;
  const engine::Vector3 scale = drawBallStartPos->LocalScale();
  rect->SetLocalScale({scale.x + 0.3f, scale.y + 0.3f, scale.z + 0.3f});
  drawBallInstances.push_back(drawBall);
  return drawBall;
}

// The path has one to three points, as the waypoint and the target are optional. OnDraw is raised
// even when no ball could be made, because the game marks its cards from that event.
void KenoBallDrawController::Draw(int index, int number) {
  if (KenoDrawBall* ball = AddBall(index)) {
    std::vector<engine::Vector3> path{InParentSpace(*drawBallStartPos)};
    if (drawBallViaPos) path.push_back(InParentSpace(*drawBallViaPos));
    if (const engine::RectTransform* target = Target(index)) path.push_back(InParentSpace(*target));
    ball->Object().Rect()->SetLocalPosition(path.front());
    ball->Init(number, std::move(path), ballDrawDuration);
  }
  OnDraw.Raise(number);
}

void KenoBallDrawController::ShowLandedDraw(const std::array<int, 20>& numbers) {
  ClearLastGame();
  for (int i = 0; i < static_cast<int>(numbers.size()); ++i) {
    const engine::RectTransform* target = Target(i);
    if (!target) continue;
    KenoDrawBall* ball = AddBall(i);
    // A missing template or start position fails for each later index as well, so the loop ends
    // here, whereas a missing target skips one position only.
    if (!ball) return;
    engine::RectTransform& rect = *ball->Object().Rect();
    rect.SetLocalPosition(InParentSpace(*target));
    rect.SetLocalEulerAngles({0, 0, 0});
    // The empty path makes Init set the label and the hit look without starting a flight.
    ball->Init(numbers[static_cast<std::size_t>(i)], {}, 0.0f);
  }
}

void KenoBallDrawController::AnimationComplete() {
  if (drawAnimator) drawAnimator->SetBool("doPlay", false);
  OnDrawComplete.Raise();
}

void KenoBallDrawController::ClearLastGame() {
  for (KenoDrawBall* ball : drawBallInstances)
    if (ball) ball->Object().Destroy();
  drawBallInstances.clear();
}

std::unique_ptr<engine::Component> KenoDrawBall::Clone() const {
  auto copy = CloneAs<KenoDrawBall>();
  auto& ball = static_cast<KenoDrawBall&>(*copy);
  // Init looks these up only when they are null. Pointers kept from the template would make each
  // copy write to the template's label.
  ball.img = nullptr;
  ball.valueText = nullptr;
  return copy;
}

void KenoDrawBall::Init(int number, std::vector<engine::Vector3> path, float duration) {
  if (!img) img = GetComponent<engine::Image>();
  if (!valueText) valueText = Object().GetComponentInChildren<engine::Text>(true);
  if (valueText) valueText->text = std::to_string(number);
  engine::RectTransform* rect = Object().Rect();
  if (rect && path.size() > 1) {
    // Linear segments of equal share of the flight.
    auto points = std::make_shared<std::vector<engine::Vector3>>(std::move(path));
    auto progress = std::make_shared<float>(0.0f);
    flight_ = engine::Tweens::To([progress] { return *progress; },
                                 [progress, points, rect](float t) {
                                   *progress = t;
                                   const float span = t * static_cast<float>(points->size() - 1);
                                   // With three points, t = 0.75 gives span 1.5: segment 1, half
                                   // way along. At t = 1 span is 2, which starts no segment, so
                                   // the cap picks segment 1 with f = 1 and the ball ends exactly
                                   // on the last point.
                                   const std::size_t at = std::min(static_cast<std::size_t>(span), points->size() - 2);
                                   const float f = span - static_cast<float>(at);
                                   const engine::Vector3 a = (*points)[at], b = (*points)[at + 1];
                                   rect->SetLocalPosition({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f});
                                 },
                                 1.0f, duration)
                  .SetEase(engine::Ease::InCirc)
                  .SetTarget(this);
    spin_ = engine::Tweens::Rotate(*rect, {0, 0, 0}, duration).SetTarget(this);
  }
  // On a live draw this is asked before OnDraw marks the number on the cards.
  const KenoCardDisplayController* display = KenoCardDisplayController::Instance();
  if (img && hitSprite && display && display->IsHitValue(number)) img->sprite = hitSprite;
}
