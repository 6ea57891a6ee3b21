/*
 * Shows each board's eggs on its mini board and adjusts the main board's badges and number
 * colours. Each egg step arrives as an event carrying an egg index, and the display reads that
 * egg's position for every board from the game's class-wide state. The created objects are kept by
 * board and egg index, so that clearing the last game can remove them.
 */
#include "keno/games/four_card_gorrow_keno_card_display_controller.h"

#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/games/four_card_gorrow_game.h"
#include "keno/games/gorrow_keno_ball_draw_controller.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"

void FourCardGorrowKenoBoardBadgeValue::LoadStyles(KenoBoardStyles* styles) {
  KenoBadgeBoardValue::LoadStyles(styles);
  // A card's own styles in the single view; the draw board's styles load while the view is
  // still marked single, on the way to the draw view.
  const auto* display = MergedKenoCardDisplayController::Instance();
  const bool singleCard = display && display->CurrentDisplayState == KenoCardDisplayController::DisplayState::Single &&
                          styles != display->drawBoardStyle;
  // Runs after the base has loaded its styles, so the wheel badge replaces the picture set there.
  if (wheelBadge && singleCard && BadgeImage()) BadgeImage()->sprite = wheelBadge;
}

void FourCardGorrowKenoBoardBadgeValue::ChangeTextColour(engine::Color colour) {
  if (number) number->color = colour;
}

void FourCardGorrowKenoCardDisplayController::Awake() { InitialiseEggObjectsInSceneArray(); }

void FourCardGorrowKenoCardDisplayController::InitialiseEggObjectsInSceneArray() {
  // Falls back to four boards when the scene lists no overview boards.
  _eggObjectsInScene.assign(overviewBoards.empty() ? FourCardGorrowGame::MaxBoards : overviewBoards.size(), {});
}

void FourCardGorrowKenoCardDisplayController::OnEnable() {
  OmbriskDisplayController::OnEnable();
  drawEgg_ = GorrowKenoBallDrawController::OnDrawEgg.Subscribe([this](int egg) { OnDrawEgg(egg); });
}

void FourCardGorrowKenoCardDisplayController::OnDisable() {
  OmbriskDisplayController::OnDisable();
  // The handler captures this display, so the subscription is dropped while it is disabled.
  drawEgg_.Reset();
}

void FourCardGorrowKenoCardDisplayController::OnDestroy() {
  OmbriskDisplayController::OnDestroy();
  _eggObjectsInScene.clear();
}

void FourCardGorrowKenoCardDisplayController::OnDrawEgg(int eggNumber) {
  if (!eggTemplate || eggNumber < 0 || eggNumber >= FourCardGorrowGame::AmountOfEggsPerBoard) return;
  const auto egg = static_cast<std::size_t>(eggNumber);
  const auto& positions = FourCardGorrowGame::EggPositions;
  // Stops at the shortest of the three lists, since the positions come from the game and may cover
  // a different number of boards than the scene.
  for (std::size_t b = 0; b < positions.size() && b < overviewBoards.size() && b < _eggObjectsInScene.size(); ++b) {
    const int position = positions[b][egg];
    const auto& cells = overviewBoards[b].boardValues;
    // A position of -1 means no egg; that board is skipped and the others still get theirs.
    if (position < 0 || position >= static_cast<int>(cells.size()) || !cells[static_cast<std::size_t>(position)]) continue;
    // Positions are 0-based and index the cells directly: position 16 is the seventeenth cell.
    _eggObjectsInScene[b][egg] = &eggTemplate->Instantiate(cells[static_cast<std::size_t>(position)]->Object());
  }
}

void FourCardGorrowKenoCardDisplayController::ClearLastGame() {
  OmbriskDisplayController::ClearLastGame();
  ResetEggs();
}

void FourCardGorrowKenoCardDisplayController::ResetEggs() {
  for (auto& board : _eggObjectsInScene)
    for (engine::SceneObject*& slot : board) {
      if (slot) slot->Destroy();
      // Emptied, so the next clear does not reach an egg that is gone.
      slot = nullptr;
    }
}

void FourCardGorrowKenoCardDisplayController::OnStartGame() {
  // From the single-card view the draw state is loaded first; the overview is loaded last in
  // either case.
  if (CurrentDisplayState == DisplayState::Single) LoadDrawState();
  LoadOverviewState();
}

void FourCardGorrowKenoCardDisplayController::PlaySelectionClick() const {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

void FourCardGorrowKenoCardDisplayController::ReturnToDrawViewAfterErase() {
  // The order matters: loading the draw state comes last, after the merged board is shown and the
  // selection checked.
  ShowMergedDrawBoard();
  ValidateSelectionState();
  LoadDrawState();
}

void FourCardGorrowKenoCardDisplayController::SetValueTextColours(std::optional<engine::Color> colour) {
  // Cells of another type are skipped and keep their colour; an empty colour selects the normal
  // one.
  for (KenoBoardValue* cell : boardValues)
    if (auto* gorrowCell = dynamic_cast<FourCardGorrowKenoBoardBadgeValue*>(cell))
      gorrowCell->ChangeTextColour(colour.value_or(normalTextColour));
}
