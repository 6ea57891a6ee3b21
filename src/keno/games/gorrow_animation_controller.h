#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "engine/tween.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

// The Gorrow scenery: the volcano erupts at every draw start, one draw start in three plays the
// next of four character animations, and the pterodactyl passes every minute while the game
// menu is closed. Playing an animation is enabling its animator. Nothing waits on these.
class GorrowAnimationController : public engine::Component {
public:
  static constexpr float PterodactylTime = 60.0f;
  static constexpr float WaitOneSeconds = 1.0f;

  // Scene data.
  engine::Animator* pterodactyl = nullptr;
  engine::Animator* volcano = nullptr;
  engine::Animator* gorrow = nullptr;
  engine::Animator* gorrowLook = nullptr;
  engine::Animator* dinosaur = nullptr;
  engine::Animator* dinosaurRoar = nullptr;

  // The next entry of the character cycle, advanced on each read; class-wide.
  static int AnimationIndex();
  static bool IsPterodactylCycleRunning() { return PterodactylRoutine.Running(); }
  static void ResetForTests();

  void OnEnable() override;
  void OnDisable() override;
  // A screen opened with no menu over it (a stored default game, a direct load) starts the
  // cycle itself: no menu close would ever start it.
  void Start() override;
  void OnDestroy() override;
  virtual void OnGameStart();
  // Opened: the pterodactyl cycle stops; closed: it starts over from its first wait.
  void OnMenuOpen(bool opened);
  virtual engine::Routine PterodactylReplay();
  engine::Routine WaitOneSecond(std::function<void()> callback);
  engine::Animator* GetNextAnimator();

protected:
  // Stops the stored cycle and stores a new one, unless the game menu is open.
  void StartPterodactylCycle();

  static inline engine::RoutineHandle PterodactylRoutine;

private:
  static inline int animationIndex_ = 0;
  engine::Subscription gameStart_, menu_;
};

// The variant whose pterodactyl flies straight from its start point to its end point.
class GorrowNewAnimationController : public GorrowAnimationController {
public:
  static constexpr float MoveTime = 4.0f;

  engine::RectTransform* pterodactylTransform = nullptr;
  // Scene data.
  engine::RectTransform* pterodactylStartPoint = nullptr;
  engine::RectTransform* pterodactylEndPoint = nullptr;

  void Awake() override;
  engine::Routine PterodactylReplay() override;
  void ResetPterodactyl();

private:
  engine::Tween flight_;
};
