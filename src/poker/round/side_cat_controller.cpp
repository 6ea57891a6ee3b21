/*
 * Builds rows by copying templates into two columns, then pushes each bet change to them through
 * sideCats. The trainer hooks move whole rows between the columns and rescale them; they work on
 * the columns' children, not on sideCats, whose build order therefore stays the same. Showing the
 * trainer regroups after a short wait, while hiding it restores the columns at once.
 */
#include "poker/round/side_cat_controller.h"

#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"
#include "poker/round/side_cat.h"

void SideCatController::OnEnable() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { OnBetChanged(); });
}

void SideCatController::OnDisable() { betChanged_.Reset(); }

void SideCatController::OnGameTypeChanged(const SideCatConfigs::GameTypeConfiguration* config) {
  // The rows are destroyed before the list is cleared, as the list holds the pointers needed to
  // reach them.
  for (SideCat* row : sideCats)
    if (row) row->Object().Destroy();
  sideCats.clear();
  if (config) BuildSideCats(*config);
}

void SideCatController::BuildSideCats(const SideCatConfigs::GameTypeConfiguration& config) {
  // Recorded from the configuration, not from the column, because ReOrderPayCatsToNormalMode needs
  // the full count after rows have moved left.
  normalRightSideCatSize = static_cast<std::int32_t>(config.rightSideCatConfig.size());
  auto build = [this](const SideCatConfigs::SideCatInfo& info, engine::SceneObject* parent, bool isLeft) {
    BuildSideCat(info.size != 0 ? doubleSideCat : singleSideCat, parent, info.eval, isLeft);
  };
  for (const auto& info : config.leftSideCatConfig) build(info, leftColumn, true);
  for (const auto& info : config.rightSideCatConfig) build(info, rightColumn, false);
}

SideCat* SideCatController::BuildSideCat(engine::SceneObject* rowTemplate, engine::SceneObject* parent,
                                         EvalType eval, bool isLeft) {
  return CopyRow(rowTemplate, parent, eval, isLeft, true);
}

SideCat* SideCatController::CopyRow(engine::SceneObject* rowTemplate, engine::SceneObject* parent,
                                    EvalType eval, bool isLeft, bool keepWorldPlacement) {
  if (!rowTemplate) return nullptr;
  engine::SceneObject& copy = engine::Instantiate(*rowTemplate, parent);
  if (keepWorldPlacement && rowTemplate->Rect() && copy.Rect())
    copy.Rect()->SetPosition(rowTemplate->Rect()->Position());
  SideCat* row = copy.GetComponent<SideCat>();
  if (!row) row = copy.GetComponentInChildren<SideCat>(true);
  if (!row) return nullptr;
  // Only the row whose category equals the active paytable's top award is initialised as
  // progressive.
  row->Initialise(eval, eval == PaytableController::TopAwardEval(), isLeft);
  sideCats.push_back(row);
  return row;
}

void SideCatController::OnBetChanged() {
  const BetManager* bets = BetManager::_instance();
  if (!bets) return;
  const std::int32_t bet = bets->GetBetForHand(0);
  const bool betMax = bets->IsBetMax();
  for (SideCat* row : sideCats) {
    if (!row) continue;
    if (betMax)
      row->SetMaxBet();
    else
      row->SetBet(bet);
  }
}

void SideCatController::OnTrainerDisplay() {
  // The routine is started only on an active, enabled component; otherwise the columns stay as
  // they are.
  if (IsActiveAndEnabled()) StartRoutine(WaitOutRaceCondition(), "WaitOutRaceCondition");
}

engine::Routine SideCatController::WaitOutRaceCondition() {
  co_await engine::Seconds(0.1);
  ResizePayCats(SmallScale);
  ReOrderPayCatsToTrainingMode();
}

void SideCatController::OnTrainerHide() {
  ReOrderPayCatsToNormalMode();
  ResizePayCats(OriginalScale);
}

void SideCatController::ReOrderPayCatsToTrainingMode() {
  if (!leftColumn || !rightColumn) return;
  // Rows is read again after each move because the move changes the column. With 8 rows on the
  // right, the first two go left one after the other and 6 remain.
  for (auto rows = Rows(rightColumn); static_cast<int>(rows.size()) > TrainingRightRows; rows = Rows(rightColumn))
    rows.front()->SetParent(leftColumn);
  SetRightSpacing(TrainingRightSpacing);
}

void SideCatController::ReOrderPayCatsToNormalMode() {
  if (!leftColumn || !rightColumn) return;
  // Undoes the training move: each step takes the last left row and puts it at the top of the
  // right column. With a normal count of 8 and 6 present, two rows return, the later-moved one
  // first, which restores their order.
  while (static_cast<std::int32_t>(Rows(rightColumn).size()) < normalRightSideCatSize) {
    const auto left = Rows(leftColumn);
    // Ends the loop when the left column has no rows to give, since back() on an empty vector is
    // undefined.
    if (left.empty()) return;
    left.back()->SetParent(rightColumn, 0);
  }
  SetRightSpacing(NormalRightSpacing);
}

void SideCatController::ResizePayCats(engine::Vector3 scale) {
  for (const engine::SceneObject* column : {rightColumn, leftColumn})
    for (engine::SceneObject* row : Rows(column))
      if (row->Rect()) row->Rect()->SetLocalScale(scale);
}

std::vector<engine::SceneObject*> SideCatController::Rows(const engine::SceneObject* column) {
  std::vector<engine::SceneObject*> rows;
  if (!column) return rows;
  // Rows marked destroyed can still be among the children, and counting them would upset the
  // moves; children without a SideCat are passed over too.
  for (const auto& child : column->Children())
    if (!child->IsDestroyed() && child->GetComponentInChildren<SideCat>(true)) rows.push_back(child.get());
  return rows;
}

void SideCatController::SetRightSpacing(float spacing) const {
  // rightColumn is used unchecked here: both callers return early when it is null, and a new
  // caller must do the same.
  if (auto* layout = rightColumn->GetComponent<engine::HorizontalOrVerticalLayoutGroup>())
    layout->spacing = spacing;
}
