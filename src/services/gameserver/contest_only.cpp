#include "services/gameserver/contest_only.h"

#include "engine/scene_object.h"
#include "lobby/game_menu.h"
#include "services/gameserver/contest_controller.h"

engine::SceneObject& ContestOnly::Target() {
  return contestOnlyObj ? *contestOnlyObj : Object();
}

void ContestOnly::OnEnable() {
  Target().SetActive(ContestController::InContest());
  menuState_ = GameMenu::OnStateChanged().Subscribe([this](bool open) {
    if (!open) Target().SetActive(ContestController::InContest());
  });
}

void ContestOnly::OnDisable() { menuState_.Reset(); }
