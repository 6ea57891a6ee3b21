/*
 * Keeps a static list of egg objects in step with GorrowKenoGame::EggPositions. An egg drop adds
 * an object, a drawn number starts the animator of the egg at its position, and clearing the game
 * destroys the objects. The lookup pairs list entry i with position i, so eggs have to be added in
 * index order.
 */
#include "keno/games/gorrow_keno_card_display_controller.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_draw_controller.h"
#include "keno/games/gorrow_audio_manager.h"
#include "keno/games/gorrow_keno_ball_draw_controller.h"
#include "keno/games/gorrow_keno_game.h"

void GorrowKenoCardDisplayController::OnEnable() {
  KenoCardDisplayController::OnEnable();
  drawEgg_ = GorrowKenoBallDrawController::OnDrawEgg.Subscribe([this](int egg) { OnDrawEgg(egg); });
  drawn_ = KenoDrawController::OnDraw.Subscribe([](int number) { OnDraw(number); });
}

void GorrowKenoCardDisplayController::OnDisable() {
  KenoCardDisplayController::OnDisable();
  drawEgg_.Reset();
  drawn_.Reset();
}

void GorrowKenoCardDisplayController::OnDestroy() {
  // The eggs go with the board; a later board must not reach them.
  EggObjectsInScene.clear();
}

void GorrowKenoCardDisplayController::OnDrawEgg(int eggNumber) {
  if (!eggTemplate || eggNumber < 0 || eggNumber >= GorrowKenoGame::AmountOfEggs) return;
  const int position = GorrowKenoGame::EggPositions[static_cast<std::size_t>(eggNumber)];
  // An entry of -1 means no egg, so the range test also covers an egg that was not placed.
  if (position < 0 || position >= static_cast<int>(boardValues.size())) return;
  KenoBoardValue* cell = boardValues[static_cast<std::size_t>(position)];
  if (!cell) return;
  EggObjectsInScene.push_back(&eggTemplate->Instantiate(cell->Object()));
}

void GorrowKenoCardDisplayController::OnDraw(int number) {
  // The smaller count bounds the loop: until the last egg has dropped there are fewer objects than
  // positions.
  const std::size_t eggs = std::min<std::size_t>(EggObjectsInScene.size(), GorrowKenoGame::AmountOfEggs);
  for (std::size_t i = 0; i < eggs; ++i) {
    // Positions count from 0 and numbers from 1: an egg at position 11 hatches on number 12.
    if (GorrowKenoGame::EggPositions[i] + 1 != number) continue;
    if (auto* hatch = EggObjectsInScene[i]->GetComponent<engine::Animator>()) hatch->SetEnabled(true);
    if (auto* audio = AudioController::Get<GorrowAudioManager>()) audio->PlayEggHatch();
  }
}

void GorrowKenoCardDisplayController::ClearLastGame() {
  KenoCardDisplayController::ClearLastGame();
  ResetEggs();
}

void GorrowKenoCardDisplayController::ResetEggs() {
  // The list is emptied right after the eggs are destroyed, or a later OnDraw would reach
  // destroyed objects.
  for (engine::SceneObject* egg : EggObjectsInScene) egg->Destroy();
  EggObjectsInScene.clear();
}
