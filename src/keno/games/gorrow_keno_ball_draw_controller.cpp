/*
 * Runs a draw in two phases, first the eggs and then the base class's ball loop, and builds the
 * flight path of each ball. The egg phase only plays a sound and raises OnDrawEgg; placing egg
 * objects is left to the event's listeners.
 */
#include "keno/games/gorrow_keno_ball_draw_controller.h"

#include "engine/scene_object.h"
#include "keno/games/gorrow_audio_manager.h"
#include "keno/games/gorrow_keno_game.h"

namespace {

// Expresses the target's world position in the parent's local space, because a ball is a child of
// its slot and is placed in local coordinates. Without a rect on the parent the world position is
// returned unchanged.
engine::Vector3 InSpaceOf(const engine::SceneObject& parent, const engine::RectTransform& target) {
  const engine::Vector3 world = target.Position();
  const engine::RectTransform* rect = parent.Rect();
  if (!rect) return world;
  const engine::Vector2 local = rect->WorldMatrix().Inverse().Apply({world.x, world.y});
  return {local.x, local.y, 0.0f};
}

}  // namespace

void GorrowKenoBallDrawController::BeginDraw() {
  // A second call during a draw would run two loops at once and drop the eggs twice.
  if (isDrawing) return;
  isDrawing = true;
  StartRoutine(DrawChosenLoop(), "DrawChosenLoop");
}

engine::Routine GorrowKenoBallDrawController::DrawChosenLoop() {
  // Awaiting the eggs to their end keeps the ball loop from starting before the last egg has
  // dropped.
  co_await DrawEggs();
  co_await KenoBallDrawController::DrawChosenLoop();
}

engine::Routine GorrowKenoBallDrawController::DrawEggs() {
  for (int i = 0; i < GorrowKenoGame::AmountOfEggs; ++i) {
    // The wait comes before the egg, so the first one also drops a full interval after the start.
    co_await engine::Seconds(GameSpeed);
    DrawEgg(i);
  }
}

void GorrowKenoBallDrawController::DrawEgg(int i) {
  if (auto* audio = AudioController::Get<GorrowAudioManager>()) audio->PlayEggDraw();
  OnDrawEgg.Raise(i);
}

void GorrowKenoBallDrawController::Draw(int index, int number) {
  engine::SceneObject* slot = nullptr;
  if (drawBallParent && index >= 0 && index < drawBallParent->ChildCount())
    slot = drawBallParent->Children()[static_cast<std::size_t>(index)].get();
  if (ballTemplate && drawBallStartPos && slot) {
    engine::SceneObject& ball = engine::Instantiate(*ballTemplate, slot);
    ball.SetActive(true);
    if (engine::RectTransform* rect = ball.Rect()) {
      if (const engine::RectTransform* slotRect = slot->Rect()) rect->SetLocalScale(slotRect->LocalScale());
      // The path has one to three points: the start, then the via and target points where the
      // scene sets them.
      std::vector<engine::Vector3> path{InSpaceOf(*slot, *drawBallStartPos)};
      if (drawBallViaPos) path.push_back(InSpaceOf(*slot, *drawBallViaPos));
      if (index < static_cast<int>(drawBallTargetPositions.size()) && drawBallTargetPositions[static_cast<std::size_t>(index)])
        path.push_back(InSpaceOf(*slot, *drawBallTargetPositions[static_cast<std::size_t>(index)]));
      // The first point must be read before the path is moved into Init.
      rect->SetLocalPosition(path.front());
      if (auto* drawBall = ball.GetComponent<KenoDrawBall>()) {
        drawBall->Init(number, std::move(path), ballDrawDuration);
        drawBallInstances.push_back(drawBall);
      }
    }
  }
  // Outside the block above, so the number is announced even when a missing slot or template means
  // that no ball is shown.
  OnDraw.Raise(number);
}

void GorrowKenoBallDrawController::AnimationComplete() { OnDrawComplete.Raise(); }
