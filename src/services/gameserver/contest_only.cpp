/*
 * Sets the target's active state from the contest controller on enable and at each menu close; the
 * subscription is held between enable and disable, and menu openings change nothing.
 */
#include "services/gameserver/contest_only.h"

#include "engine/scene_object.h"
#include "services/gameserver/contest_controller.h"
#include "shell/game_menu_signals.h"

engine::SceneObject& ContestOnly::Target() {
  return contestOnlyObj ? *contestOnlyObj : Object();
}

void ContestOnly::OnEnable() {
  Target().SetActive(ContestController::InContest());
  menuState_ = GameMenuSignals::OnStateChanged().Subscribe([this](bool open) {
    if (!open) Target().SetActive(ContestController::InContest());
  });
}

void ContestOnly::OnDisable() { menuState_.Reset(); }
