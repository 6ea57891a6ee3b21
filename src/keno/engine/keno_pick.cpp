/*
 * Runs the number-picking panel: a grid of cells that toggle, and a list of picked numbers in the
 * order they were chosen. Cells report to the panel through its instance pointer, and the panel
 * caps the list at the game's count of drawn numbers. Opening the panel replaces earlier picks
 * with the first cells of the grid; the list is then taken from the front one number at a time,
 * and emptied when a pick state begins.
 */
#include "keno/engine/keno_pick.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_states.h"
#include "poker/round/pick_button.h"
#include "poker/round/state_manager.h"

void KenoPickBoardValue::OnButtonPressed() { Pick(!IsPicked, false); }

void KenoPickBoardValue::Pick(bool doPick, bool) {
  KenoPick* panel = KenoPick::Instance();
  // Ignoring a repeat keeps a number from entering the list twice.
  if (doPick == IsPicked) return;
  // The cap blocks only new picks, so a cell can still be unpicked when the list is full. Without
  // a panel the cell just changes its mark, with no limit.
  if (doPick && panel && panel->PicksMaxed()) return;
  IsPicked = doPick;
  ShowMark(doPick);
  if (!panel) return;
  if (doPick)
    panel->AddPicked(Number);
  else
    panel->RemovePicked(Number);
}

bool KenoPick::PicksMaxed() const { return static_cast<int>(Picked.size()) >= KenoGame::NumDrawnNumbers; }

void KenoPick::OnEnable() {
  instance_ = this;
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { StateBegins(state); });
}

void KenoPick::OnDisable() {
  stateBegins_.Reset();
  // Another panel may have taken over the pointer by now, so only its current owner clears it.
  if (instance_ == this) instance_ = nullptr;
}

void KenoPick::Start() {
  if (clearBtn) bindings_.push_back(clearBtn->onClick.Subscribe([this] { Clear(); }));
  if (closeBtn) bindings_.push_back(closeBtn->onClick.Subscribe([this] { Close(); }));
  BindOpenButton();
  int number = 1;
  // Empty slots use up no number, so the existing cells are numbered from 1 without gaps.
  for (KenoPickBoardValue* cell : boardValues)
    if (cell) cell->SetNumber(number++);
  Close();
}

void KenoPick::BindOpenButton() {
  const engine::Scene* scene = Object().GetScene();
  if (!scene) return;
  for (const engine::SceneObject* root : scene->GetRootObjects()) {
    auto* pickButton = root->GetComponentInChildren<PickButton>(true);
    if (!pickButton) continue;
    pickButton->Object().SetActive(true);
    if (auto* button = pickButton->Object().GetComponent<engine::Button>())
      bindings_.push_back(button->onClick.Subscribe([this] { Open(); }));
    // Binds the first pick button found among the scene's roots and looks no further.
    return;
  }
}

// Alpha alone would leave an invisible panel catching clicks, so input is switched along with it.
void KenoPick::SetVisible(bool visible) {
  if (!containerGrp) return;
  containerGrp->alpha = visible ? 1.0f : 0.0f;
  containerGrp->interactable = visible;
  containerGrp->blocksRaycasts = visible;
}

void KenoPick::Open() {
  SetVisible(true);
  SetDefaultPicks();
}

void KenoPick::Close() { SetVisible(false); }

// Clears first, because Pick skips cells already picked and refuses new ones once the list is
// full.
void KenoPick::SetDefaultPicks() {
  Clear();
  const std::size_t count = std::min<std::size_t>(boardValues.size(), KenoGame::NumDrawnNumbers);
  for (std::size_t i = 0; i < count; ++i)
    if (boardValues[i]) boardValues[i]->Pick(true, true);
}

void KenoPick::RemovePicked(int number) { std::erase(Picked, number); }

// Takes numbers in the order they were picked. 0 means none are left, which is unambiguous as cell
// numbers start at 1.
int KenoPick::GetNextPick() {
  if (Picked.empty()) return 0;
  const int number = Picked.front();
  Picked.erase(Picked.begin());
  return number;
}

void KenoPick::Clear() {
  Picked.clear();
  for (KenoPickBoardValue* cell : boardValues)
    if (cell) cell->SetPicked(false, nullptr);
}

void KenoPick::StateBegins(State* state) {
  if (dynamic_cast<State::Pick*>(state)) Clear();
}
