/*
 * Ends a draw: once the numbers are presented, a game flagged for the extra ball starts a routine
 * that visits the cards in order, while the main loop waits beside it and then completes the draw.
 * For each card with an extra number the routine loads that card, flies the picture to the
 * number's cell and only then raises the landing event, which gets the card marked. The numbers
 * are read from KenoOndrithGame, which must have chosen them at its draw start.
 */
#include "keno/games/keno_ondrith_draw_controller.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/games/keno_ondrith_card_display_controller.h"
#include "keno/games/keno_ondrith_game.h"
#include "keno/games/keno_ondrith_game_audio.h"
#include "keno/games/ondrith_card.h"
#include "keno/games/shake_objects.h"
#include "poker/round/bet_button.h"

namespace {

constexpr float kFlightSeconds = 0.7f;
// The sparkle's move is cut off after 0.75 of its 75 seconds, so it covers a hundredth of the way.
// From 10000 to about 100000 units out that is roughly 900 units: the far target sets a direction
// and a speed, and is not reached.
constexpr float kSparkleMoveSeconds = 75.0f;
constexpr float kSparkleStopSeconds = 0.75f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kGrowth = 5.0f;
constexpr float kShakeMagnitude = 4.0f;
constexpr float kShakeSeconds = 0.25f;
// Far to the right of the scene: the sparkle waits there, and flies toward a point as far off.
constexpr float kSparkleParkOffset = 10000.0f;
constexpr float kSparkleTargetOffset = 100000.0f;

// Straight toward target at the pace of duration, stopping after stopTime.
engine::Routine Move(engine::RectTransform& object, engine::Vector3 target, float duration, float stopTime) {
  const engine::Vector3 start = object.Position();
  float elapsed = 0.0f;
  while (elapsed < stopTime) {
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
    // Progress runs against duration, but the loop ends on stopTime. With both at 0.7 the last
    // step clamps to 1 and lands exactly on target.
    object.SetPosition(engine::Lerp(start, target, std::clamp(elapsed / duration, 0.0f, 1.0f)));
  }
}

engine::Routine ScaleTo(engine::RectTransform& object, engine::Vector3 target, float duration) {
  const engine::Vector3 start = object.LocalScale();
  float elapsed = 0.0f;
  while (elapsed < duration) {
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
    object.SetLocalScale(engine::Lerp(start, target, std::clamp(elapsed / duration, 0.0f, 1.0f)));
  }
  object.SetLocalScale(target);
}

// Null when there is no board or no cell carries the number; OndrithForCard then waits without a
// flight.
KenoBoardValue* CellShowing(int number) {
  const KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  if (!board) return nullptr;
  const auto found = std::find_if(board->boardValues.begin(), board->boardValues.end(),
                                  [number](const KenoBoardValue* cell) { return cell && cell->Number == number; });
  return found == board->boardValues.end() ? nullptr : *found;
}

}  // namespace

void KenoOndrithDrawController::Start() {
  if (SparkleOndrith) ondrithAnimator = SparkleOndrith->Object().GetComponent<engine::Animator>();
}

engine::Routine KenoOndrithDrawController::DrawChosenLoop() {
  co_await PresentNumbers();
  isDrawing = false;
  KenoOndrithGame* game = KenoOndrithGame::Instance();
  if (!game || !game->ondrithActivated) {
    AnimationComplete();
    co_return;
  }
  // Started, not awaited, so the wait below alone times the rollup. Four cards that each have a
  // cell to fly to take about 2 seconds apiece, 8 of the 12.
  sequence_ = StartRoutine(OndrithSequence(), "OndrithSequence");
  co_await engine::Seconds(kSequenceSeconds);
  // Looked up again because the wait spans many frames. StartDraw only raises the flag, so without
  // this the next game would have the ball too.
  if (KenoOndrithGame* still = KenoOndrithGame::Instance()) still->ondrithActivated = false;
  AnimationComplete();
}

void KenoOndrithDrawController::OndrithDraw(int number, int cardIndex) { OnOndrithDraw.Raise(number, cardIndex); }

void KenoOndrithDrawController::SetMoving(bool moving) const {
  if (ondrithAnimator) ondrithAnimator->SetBool("IsMoving", moving);
}

void KenoOndrithDrawController::LockControls() const {
  KenoGameInterface* panel = KenoGameInterface::Instance();
  if (!panel) return;
  if (panel->eraseBtn) panel->eraseBtn->interactable = false;
  if (panel->quickPickBtn) panel->quickPickBtn->interactable = false;
  if (panel->startButton) panel->startButton->SetInteractable(false);
  for (std::size_t i = 0; i < std::min<std::size_t>(2, panel->betBtns.size()); ++i)
    if (panel->betBtns[i]) panel->betBtns[i]->SetInteractable(false);
}

// Awaiting the cards one by one keeps their flights from overlapping, as they all move the same
// picture.
engine::Routine KenoOndrithDrawController::OndrithSequence() {
  KenoOndrithCardDisplayController* board = KenoOndrithCardDisplayController::Instance();
  if (auto* multi = MultiKenoCardDisplayController::Instance()) multi->LoadDrawState();
  if (board) board->ondrithDrawing = true;
  auto* audio = AudioController::Find<KenoOndrithGameAudio>();
  if (audio) audio->Ondrith();
  if (logoAnimation) {
    logoAnimation->SetEnabled(true);
    logoAnimation->SetBool("looping", true);
  }
  const KenoOndrithGame* game = KenoOndrithGame::Instance();
  const int cards = game ? static_cast<int>(game->Cards.size()) : 0;
  for (int i = 0; i < cards; ++i) co_await OndrithForCard(i);

  if (logoAnimation) logoAnimation->SetBool("looping", false);
  // Back to where it starts, off the last card's cell, which the rows now pay.
  if (OndrithImage && OndrithStartPosition) OndrithImage->SetPosition(OndrithStartPosition->Position());
  game = KenoOndrithGame::Instance();
  if (!game) co_return;
  // Read after the last card's landing event, so the extra hits already count toward the win
  // sound.
  const bool anyWin =
      std::any_of(game->Cards.begin(), game->Cards.end(), [](const auto& card) { return card->Winnings() > 0; });
  if (anyWin && audio) audio->OndrithWin();
  if (board) board->ondrithDrawing = false;
  if (auto* multi = MultiKenoCardDisplayController::Instance()) {
    multi->LoadOverviewState();
    multi->ShowInitialBoard();
  }
  KenoGame::Instance()->LoadCard(-1);
}

// Takes about 2 seconds with a cell to fly to, 1 second without, and no time for a card with no
// extra number. A card without a bet is shown too; the game ignores its landing event.
engine::Routine KenoOndrithDrawController::OndrithForCard(int cardIndex) {
  if (OndrithImage && OndrithStartPosition) {
    const engine::Vector3 start = OndrithStartPosition->Position();
    OndrithImage->SetPosition(start);
    if (SparkleOndrith)
      SparkleOndrith->SetPosition({start.x + kSparkleParkOffset, start.y, SparkleOndrith->Position().z});
  }
  KenoOndrithGame* game = KenoOndrithGame::Instance();
  // Chosen when the draw began, among the picks the draw missed.
  const int number = game && game->OndrithCardAt(cardIndex) ? game->OndrithNumberOf(cardIndex) : 0;
  if (number == 0) co_return;
  game->LoadCard(cardIndex);
  LockControls();

  KenoBoardValue* cell = CellShowing(number);
  engine::RectTransform* cellRect = cell ? cell->Object().Rect() : nullptr;
  if (!cellRect) {
    SetMoving(false);
    co_await engine::Seconds(1.0);
  } else {
    if (auto* audio = AudioController::Find<KenoOndrithGameAudio>()) audio->OndrithWhoosh();
    const engine::Vector3 target = cellRect->Position();
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    if (OndrithImage) {
      // Taken before the growth starts, since the shrink must return to this size and not to the
      // one reached by then. From scale 1 the picture goes to 5 and is back at 1 after about 0.75
      // seconds, just after the 0.7-second flight ends.
      scale = OndrithImage->LocalScale();
      StartRoutine(Move(*OndrithImage, target, kFlightSeconds, kFlightSeconds), "OndrithFlight");
      StartRoutine(ScaleTo(*OndrithImage, scale * kGrowth, kGrowSeconds), "OndrithGrow");
    }
    if (SparkleOndrith)
      StartRoutine(Move(*SparkleOndrith, {target.x + kSparkleTargetOffset, target.y, 0.0f}, kSparkleMoveSeconds,
                        kSparkleStopSeconds),
                   "OndrithSparkle");
    SetMoving(true);
    co_await engine::Seconds(0.5);
    if (OndrithImage) StartRoutine(ScaleTo(*OndrithImage, scale, kShrinkSeconds), "OndrithShrink");
    co_await engine::Seconds(0.5);
    if (SparkleOndrithLogo) SparkleOndrithLogo->SetActive(true);
    StartRoutine(ShakeObjects::Shake(objectsToShake, kShakeMagnitude, kShakeSeconds, {-1, 1}, {-1, 1}), "Shake");
    SetMoving(false);
    co_await engine::Seconds(1.0);
  }
  // Raised in both branches: the card's mark depends on this event and not on the flight, so a
  // missing cell costs only the show.
  OndrithDraw(number, cardIndex);
  if (SparkleOndrithLogo) SparkleOndrithLogo->SetActive(false);
}
