/*
 * Starts the scenery animations and their sounds from two signals, the game start and the menu
 * state, and from a timed coroutine. The coroutine continues through StartPterodactylCycle, which
 * stops the stored cycle before it stores the next. That handle and the character index are
 * static, so they are shared by every controller and outlive a single one. The derived class
 * replaces the coroutine and leaves the restart to the end of a tween.
 */
#include "keno/games/gorrow_animation_controller.h"

#include "engine/animator.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"
#include "keno/games/gorrow_audio_manager.h"
#include "keno/games/gorrow_keno_game.h"
#include "shell/game_menu_signals.h"

namespace {

GorrowAudioManager* Audio() { return AudioController::Get<GorrowAudioManager>(); }

void Play(engine::Animator* animator) {
  if (animator) animator->SetEnabled(true);
}

bool IsGameMenuOpen() { return GameMenuSignals::IsOpen(); }

}  // namespace

// Returns the value from before the step: 0, 1, 2, 3, then 0 again, since (3 + 1) % 4 is 0.
int GorrowAnimationController::AnimationIndex() {
  const int index = animationIndex_;
  animationIndex_ = (animationIndex_ + 1) % 4;
  return index;
}

void GorrowAnimationController::ResetForTests() {
  animationIndex_ = 0;
  PterodactylRoutine = {};
}

void GorrowAnimationController::OnEnable() {
  gameStart_ = GorrowKenoGame::OnGameStart.Subscribe([this] { OnGameStart(); });
  menu_ = GameMenuSignals::OnStateChanged().Subscribe([this](bool opened) { OnMenuOpen(opened); });
}

void GorrowAnimationController::OnDisable() {
  gameStart_.Reset();
  menu_.Reset();
}

void GorrowAnimationController::Start() { StartPterodactylCycle(); }

void GorrowAnimationController::OnDestroy() {
  // The cycle is this controller's; the next screen's controller starts its own.
  PterodactylRoutine = {};
}

engine::Animator* GorrowAnimationController::GetNextAnimator() {
  switch (AnimationIndex()) {
    case 0:
      return dinosaur;
    case 1:
      return gorrowLook;
    case 2:
      return dinosaurRoar;
    default:
      return gorrow;
  }
}

void GorrowAnimationController::OnGameStart() {
  if (GorrowAudioManager* audio = Audio()) audio->PlayVolcano();
  Play(volcano);
  // The roll is 0, 1 or 2, and two of the three end here. GetNextAnimator comes after it, so a
  // failed roll does not use up a turn in the character cycle.
  if (engine::Random::Range(0, 3) != 0) return;
  engine::Animator* next = GetNextAnimator();
  // The null test matters when dinosaurRoar is unset: a null next would equal it and schedule a
  // roar with nothing to show.
  if (next && next == dinosaurRoar)
    StartRoutine(WaitOneSecond([] {
      if (GorrowAudioManager* audio = Audio()) audio->PlayDinosaurRoar();
    }));
  Play(next);
}

engine::Routine GorrowAnimationController::WaitOneSecond(std::function<void()> callback) {
  co_await engine::Seconds(WaitOneSeconds);
  if (callback) callback();
}

void GorrowAnimationController::OnMenuOpen(bool opened) {
  if (opened) {
    StopRoutine(PterodactylRoutine);
    PterodactylRoutine = {};
    return;
  }
  StartPterodactylCycle();
}

void GorrowAnimationController::StartPterodactylCycle() {
  // Start and a menu close can both arrive here; stopping the stored cycle first keeps a second
  // one from running beside it.
  StopRoutine(PterodactylRoutine);
  PterodactylRoutine = {};
  // Checked after the stop, so a call under an open menu or on an inactive component leaves no
  // cycle and an empty handle.
  if (IsGameMenuOpen() || !IsActiveAndEnabled()) return;
  PterodactylRoutine = StartRoutine(PterodactylReplay(), "PterodactylReplay");
}

engine::Routine GorrowAnimationController::PterodactylReplay() {
  co_await engine::Seconds(PterodactylTime);
  Play(pterodactyl);
  co_await engine::Seconds(WaitOneSeconds);
  if (GorrowAudioManager* audio = Audio()) audio->PlayPterodactyl();
  // This routine ends here: the next cycle replaces its handle without stopping it.
  PterodactylRoutine = {};
  // The next wait begins only now, so passes are 61 s apart: 60 s of waiting and 1 s until the
  // sound.
  StartPterodactylCycle();
}

void GorrowNewAnimationController::Awake() {
  if (pterodactyl) pterodactylTransform = pterodactyl->Object().Rect();
}

engine::Routine GorrowNewAnimationController::PterodactylReplay() {
  co_await engine::Seconds(PterodactylTime);
  Play(pterodactyl);
  co_await engine::Seconds(WaitOneSeconds);
  if (GorrowAudioManager* audio = Audio()) audio->PlayPterodactyl();
  if (!pterodactylTransform || !pterodactylEndPoint) co_return;
  // The restart hangs on the tween's completion, so a full round takes 65 s here: 60 + 1 + 4.
  flight_ = engine::Tweens::Move(*pterodactylTransform, pterodactylEndPoint->Position(), MoveTime)
                .SetEase(engine::Ease::Linear)
                .SetTarget(this)
                .OnComplete([this] { ResetPterodactyl(); });
}

// Readies the next flight. The animator is disabled so that enabling it in Play is a change again,
// and the transform goes back because the next move would otherwise begin at the end point. Both
// happen even when an open menu keeps StartPterodactylCycle from launching a routine.
void GorrowNewAnimationController::ResetPterodactyl() {
  StartPterodactylCycle();
  if (pterodactyl) pterodactyl->SetEnabled(false);
  if (pterodactylTransform && pterodactylStartPoint) pterodactylTransform->SetPosition(pterodactylStartPoint->Position());
}
