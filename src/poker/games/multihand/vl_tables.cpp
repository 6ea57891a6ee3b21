/*
 * Draws the multiplier table, the pay grid and the bonus box, and keeps them in step with the
 * bonus controllers. The table and the box subscribe to static controller events while enabled and
 * drop the subscriptions when disabled. A new map refills the table's pooled rows, then stacks and
 * colours them. The pay grid works apart from this: a bet change moves its window of levels, and
 * highlight, pay texts and win flashes all go through the same column mapping.
 */
#include "poker/games/multihand/vl_tables.h"

#include <fmt/format.h>

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/eval_labels.h"
#include "poker/games/multihand/vl_bonus_controller.h"

namespace {

void ZeroOffsets(engine::RectTransform& rect) {
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

}  // namespace

void VLSingleMultiplierTable::OnEnable() {
  mapChanged_ = VL::VLGenericBonusController<std::int32_t>::OnMultiplierMapChanged.Subscribe(
      [this](const VLMultiplierMap<std::int32_t>& map) { UpdateTable(map); });
  activeChanged_ = VL::VLBaseBonusController::OnActiveStatusChanged.Subscribe([this](bool a) { OnActiveStatusChanged(a); });
}

void VLSingleMultiplierTable::OnDisable() {
  mapChanged_.Reset();
  activeChanged_.Reset();
}

void VLSingleMultiplierTable::UpdateTable(const VLMultiplierMap<std::int32_t>& map) {
  // Rows are reused from one map to the next: all are hidden first and those needed are shown
  // again below, so a shorter map leaves no old rows on view.
  HideAll();
  int i = 0;
  for (const auto& [eval, multiplier] : map.entries) {
    RowText* row = GetRowText(i++);
    if (!row) return;
    row->ParentTransform->Object().SetActive(true);
    row->Eval->SetText(EvalLabels::GetHandLabel(eval, false));
    row->Value->SetText(fmt::format("{}x", multiplier));
  }
  UpdateRowY();
  const VL::VLBaseBonusController* controller = VL::VLBaseBonusController::Instance();
  // Newly made rows still have their template's colour, so the present status is applied here;
  // with no controller they count as inactive.
  UpdateTextColor(controller && controller->IsActive());
}

// Returns an existing row or appends one at the end, so new rows must be asked for in index order.
// The pointer leads into _rowText and may dangle once another row is appended; UpdateTable
// finishes with one row before it asks for the next.
VLSingleMultiplierTable::RowText* VLSingleMultiplierTable::GetRowText(int index) {
  if (index < static_cast<int>(_rowText.size())) return &_rowText[static_cast<std::size_t>(index)];
  if (!RowParent || !RowParent->Rect() || !EvalTextTemplate || !ValTextTemplate) {
    engine::Log::Error("The multiplier table's row parent must have a layout rectangle and templates");
    return nullptr;
  }
  engine::SceneObject& row = engine::AddUiChild(*RowParent, fmt::format("MultiplierTableRow_ {0}", index));
  engine::RectTransform& rect = engine::UiRect(row);
  // Anchored along the parent's top edge over its full width. With the pivot set to the top as
  // well, UpdateRowY can stack the rows by y alone.
  rect.SetAnchors({0, 1}, {1, 1});
  ZeroOffsets(rect);
  engine::SceneObject& label = engine::Instantiate(*EvalTextTemplate, &row);
  engine::SceneObject& value = engine::Instantiate(*ValTextTemplate, &row);
  label.SetActive(true);
  value.SetActive(true);
  const float labelHeight = label.Rect() ? label.Rect()->SizeDelta().y : 0.0f;
  rect.SetSizeDelta({rect.SizeDelta().x, labelHeight});
  rect.SetPivot({0.5f, 1});
  if (label.Rect()) {
    label.Rect()->SetAnchors({0, 0}, {EvalXAnchor, 1});
    ZeroOffsets(*label.Rect());
  }
  if (value.Rect()) {
    value.Rect()->SetAnchors({EvalXAnchor, 0}, {1, 1});
    ZeroOffsets(*value.Rect());
  }
  _rowText.push_back({&rect, label.GetComponent<engine::Text>(), value.GetComponent<engine::Text>()});
  RowText& made = _rowText.back();
  // The other methods use both texts without a null check, so a row that lacks one must not stay
  // in the list.
  if (!made.Eval || !made.Value) {
    _rowText.pop_back();
    engine::Log::Error("The multiplier table's templates must be texts");
    return nullptr;
  }
  return &made;
}

void VLSingleMultiplierTable::HideAll() {
  for (RowText& row : _rowText) row.ParentTransform->Object().SetActive(false);
}

void VLSingleMultiplierTable::UpdateRowY() {
  if (_rowText.empty() || !RowParent || !RowParent->Rect()) return;
  const auto longLabel = [this](const RowText& row) {
    return static_cast<int>(row.Eval->text.size()) >= MultiLineThreshold;
  };
  // Heights are kept in the rows' own sizes, which the layout pass leaves alone: the rows hang
  // from the top of their parent.
  float unit = _rowText.front().ParentTransform->SizeDelta().y;
  const float avail = RowParent->Rect()->Height();
  int lines = 0;
  for (const RowText& row : _rowText) lines += longLabel(row) ? 2 : 1;
  if (avail > 0 && avail < unit * static_cast<float>(lines)) unit = avail / static_cast<float>(lines);
  float y = 0;
  for (RowText& row : _rowText) {
    if (!row.ParentTransform->Object().ActiveSelf()) continue;
    // y runs downwards from the top: with a unit of 30, rows of one, two and one lines stand at 0,
    // -30 and -90.
    row.ParentTransform->SetAnchoredPosition({row.ParentTransform->AnchoredPosition().x, y});
    const float height = longLabel(row) ? 2 * unit : unit;
    row.ParentTransform->SetSizeDelta({row.ParentTransform->SizeDelta().x, height});
    y -= height;
  }
}

void VLSingleMultiplierTable::UpdateTextColor(bool active) {
  const engine::Color colour = active ? ActiveTextColor : InactiveTextColor;
  for (RowText& row : _rowText) {
    row.Eval->color = colour;
    row.Value->color = colour;
  }
  if (StatusText) StatusText->color = colour;
}

void VLSingleMultiplierTable::OnActiveStatusChanged(bool active) {
  if (StatusText) StatusText->SetText(active ? BonusEnabledText : BonusDisabledText);
  UpdateTextColor(active);
}

// Slides the window with the bet and clamps it to the five levels. With three columns, column 0 at
// bet 3 gives 0 + 3 - 3 + 1 = 1; at bet 1 it gives -1 and is held at 0, and at bet 5 it gives 3
// and is held at 2. Five columns always map to themselves.
int VLSeePaysTable::GetAdjustedCol(int col) const {
  const int columns = static_cast<int>(valueCols.size());
  const int a = col + bet - columns + 1;
  if (a < col) return col;
  if (a > col - columns + 5) return col - columns + 5;
  return a;
}

std::string VLSeePaysTable::GetPayTextFor(int col, const PaytableItem& item, bool isBetMax) {
  return GameSeePaysTable::GetPayTextFor(GetAdjustedCol(col), item, isBetMax);
}

void VLSeePaysTable::UpdateHighlight() {
  for (std::size_t i = 0; i < valueCols.size(); ++i) {
    if (!valueCols[i]) continue;
    if (auto* background = valueCols[i]->GetComponent<engine::Image>())
      background->color = GetAdjustedCol(static_cast<int>(i)) + 1 == bet ? highlightColor : backgroundColor;
  }
}

void VLSeePaysTable::FlashWin(EvalType eval, std::int32_t winBet) {
  for (int c = 0; c < static_cast<int>(valueCols.size()); ++c)
    if (GetAdjustedCol(c) + 1 == winBet) {
      // The base class is given the display column counted from one, not the bet. With three
      // columns at bet 5, a win at 5 is level 4 in column 2, so 3 is passed. A bet outside the
      // window flashes nothing.
      SeePaysTable::FlashWin(eval, c + 1);
      return;
    }
}

// A new bet can move the window, so the values are rewritten too, and a running flash is stopped
// because its column may now show another level.
void VLSeePaysTable::OnBetChanged() {
  UpdateHighlight();
  StopFlash();
  UpdateValues();
}

void VLBonusBox::OnEnable() {
  activeChanged_ = VL::VLBaseBonusController::OnActiveStatusChanged.Subscribe([this](bool a) { OnActiveStatusChanged(a); });
}

void VLBonusBox::OnDisable() { activeChanged_.Reset(); }

void VLBonusBox::OnActiveStatusChanged(bool active) {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(BonusActive, active);
}
