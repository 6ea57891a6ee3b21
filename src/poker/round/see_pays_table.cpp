/*
 * Builds and fills the pay grid from pooled text objects. A paytable change returns the old texts
 * to their pools, takes one label and one pay text per shown row and fills them a frame later. A
 * bet change only moves the highlight and refills the texts. Labels, pays and the flash address
 * rows by position in ShownItems, so that list and the text vectors must keep the same order. The
 * flash is a routine that runs until the shared flashing flag drops or StopFlashRoutine ends it.
 */
#include "poker/round/see_pays_table.h"

#include <algorithm>
#include <cmath>

#include "engine/font_metrics.h"
#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/time.h"
#include "poker/core/eval_labels.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"
#include "poker/round/deal.h"
#include "poker/round/state_manager.h"
#include "poker/round/win_amount_helper.h"

namespace {

constexpr std::int32_t kMinBet = 1;
constexpr std::int32_t kMaxBet = 5;

// The Lumbreck results are paid by their own display, never by a grid row.
bool IsLumbreckResult(EvalType eval) {
  return eval == EvalType::FourKind_LB || eval == EvalType::FourKind_234LB ||
         eval == EvalType::FourKind_5ThruKLB;
}

engine::Text* FirstTextChild(const engine::SceneObject* column) {
  if (!column) return nullptr;
  for (const auto& child : column->Children())
    if (auto* text = child->GetComponent<engine::Text>()) return text;
  return nullptr;
}

// The action is taken by value so that the suspended routine owns it until the next frame.
engine::Routine AfterOneFrame(std::function<void()> action) {
  co_await engine::NextFrame();
  action();
}

// Moving each text to the end as rows are built makes the sibling order match the row order,
// whatever order the pool hands texts out in.
void PlaceLast(engine::Text& text, engine::SceneObject* column) {
  engine::SceneObject& object = text.Object();
  object.SetParent(column);
  object.SetActive(true);
  object.SetAsLastSibling();
}

}  // namespace

void SeePaysTable::OnEnable() {
  // Pools come first because the paytable handler draws rows from them. The last step picks up a
  // paytable that became active before this component subscribed.
  InitialisePools();
  paytableChanged_ = PaytableController::onPaytableChanged.Subscribe(
      [this](Paytable* changed) { OnPaytableChanged(changed); });
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { StateBegins(state); });
  if (Paytable* active = PaytableController::Active()) OnPaytableChanged(active);
}

void SeePaysTable::OnDisable() {
  paytableChanged_.Reset();
  stateBegins_.Reset();
}

void SeePaysTable::InitialisePools() {
  // OnEnable can run many times, and a second pass would replace the pools while their texts are
  // still in use.
  if (poolsInitialised_) return;
  poolsInitialised_ = true;
  // Each template is parked at once so it is the first text handed out.
  if (engine::Text* labelTemplate = FirstTextChild(labelCol)) {
    LabelTextPool = std::make_unique<ObjectPool<engine::Text>>(labelTemplate, UnusedTextPoolParent, 0);
    LabelTextPool->Return(labelTemplate);
  }
  PayTextPools.clear();
  for (engine::SceneObject* column : valueCols) {
    engine::Text* payTemplate = FirstTextChild(column);
    if (!payTemplate) {
      // The null entry keeps PayTextPools index for index with valueCols; a column without a
      // template simply gets no texts.
      PayTextPools.push_back(nullptr);
      continue;
    }
    PayTextPools.push_back(std::make_unique<ObjectPool<engine::Text>>(payTemplate, UnusedTextPoolParent, 0));
    PayTextPools.back()->Return(payTemplate);
  }
}

void SeePaysTable::OnPaytableChanged(Paytable* newPaytable) {
  paytable = newPaytable;
  DestroyValues();
  CreateLabelTexts();
  CreatePayTexts();
  OnNextFrame([this] { UpdateValues(); });
  flashing = false;
}

void SeePaysTable::StateBegins(State* state) {
  // Dropping the flag is enough: the flash routine sees it on its next frame and restores the
  // colours itself.
  if (dynamic_cast<States::Deal*>(state)) flashing = false;
}

void SeePaysTable::DestroyValues() {
  // The flash must end before the vectors are cleared, because restoring its colours looks the
  // texts up by row and column. Otherwise a text could go back to its pool still highlighted.
  StopFlashRoutine();
  for (engine::Text* text : labelTexts)
    if (LabelTextPool) LabelTextPool->Return(text);
  for (std::size_t col = 0; col < payTexts.size(); ++col)
    for (engine::Text* text : payTexts[col])
      if (col < PayTextPools.size() && PayTextPools[col]) PayTextPools[col]->Return(text);
  labelTexts.clear();
  payTexts.clear();
}

void SeePaysTable::CreateLabelTexts() {
  if (!LabelTextPool) return;
  const std::size_t rows = ShownItems().size();
  for (std::size_t i = 0; i < rows; ++i) {
    engine::Text* text = LabelTextPool->Get();
    if (!text) break;
    PlaceLast(*text, labelCol);
    labelTexts.push_back(text);
  }
}

void SeePaysTable::CreatePayTexts() {
  const std::size_t rows = ShownItems().size();
  // Every column gets an entry, even one without a pool, so payTexts and valueCols share their
  // indexes.
  payTexts.assign(valueCols.size(), {});
  for (std::size_t col = 0; col < valueCols.size(); ++col) {
    if (col >= PayTextPools.size() || !PayTextPools[col]) continue;
    for (std::size_t i = 0; i < rows; ++i) {
      engine::Text* text = PayTextPools[col]->Get();
      if (!text) break;
      PlaceLast(*text, valueCols[col]);
      payTexts[col].push_back(text);
    }
  }
}

void SeePaysTable::UpdateValues() {
  if (!paytable) return;
  // Rows are made here when there are none yet; when they exist, only their contents change.
  if (labelTexts.empty()) CreateLabelTexts();
  if (payTexts.empty()) CreatePayTexts();
  const BetManager* bets = BetManager::_instance();
  const bool isBetMax = bets && bets->IsBetMax();
  const std::vector<PaytableItem> values = ShownItems();
  UpdateLabelCol(values, isBetMax);
  for (int col = 0; col < static_cast<int>(valueCols.size()); ++col) UpdatePayCol(col, values, isBetMax);
  OnNextFrame([this] {
    if (auto* layout = Object().GetComponent<engine::LayoutGroup>()) layout->Rebuild();
  });
}

void SeePaysTable::UpdateLabelCol(const std::vector<PaytableItem>& values, bool isBetMax) {
  const std::size_t rows = std::min(values.size(), labelTexts.size());
  for (std::size_t i = 0; i < rows; ++i) {
    engine::Text& label = *labelTexts[i];
    const std::string text = GetLabelText(values[i].eval, isBetMax);
    // The bare label has to be set before measuring, or PreferredWidth would include the dots of
    // the previous update.
    label.text = text;
    const engine::RectTransform* parentRect =
        label.Object().Parent() ? label.Object().Parent()->Rect() : nullptr;
    const float room = (parentRect ? parentRect->Width() : 0.0f) - label.PreferredWidth();
    const float dotWidth = engine::FontMetrics::Current().Advance(
        U'.', static_cast<float>(label.fontSize), false, label.font);
    // Rounding up makes the dots fill the room: 100 units left with dots 7 wide give ceil(14.29) =
    // 15. A zero dot width would divide by zero, so it gives no padding, and a label wider than
    // its column gives a negative pad that is raised to 0.
    const int pad = dotWidth > 0 ? static_cast<int>(std::ceil(room / dotWidth)) : 0;
    label.text = text + std::string(static_cast<std::size_t>(std::max(pad, 0)), '.') + LabelDots;
  }
}

void SeePaysTable::UpdatePayCol(int col, const std::vector<PaytableItem>& values, bool isBetMax) {
  if (col < 0 || col >= static_cast<int>(payTexts.size())) return;
  std::vector<engine::Text*>& texts = payTexts[static_cast<std::size_t>(col)];
  const std::size_t rows = std::min(values.size(), texts.size());
  for (std::size_t i = 0; i < rows; ++i) texts[i]->text = GetPayTextFor(col, values[i], isBetMax);
}

std::string SeePaysTable::GetLabelText(EvalType eval, bool /*isBetMax*/) {
  return EvalLabels::GetHandLabel(eval, true);
}

std::string SeePaysTable::GetPayTextFor(int col, const PaytableItem& item, bool /*isBetMax*/) {
  // Columns count from 0 and bets from 1, so column 4 asks for the win at bet 5.
  return std::to_string(WinAmountHelper::GetWinFor(col + 1, item.eval));
}

void SeePaysTable::SetBet(std::int32_t newBet) {
  bet = std::clamp(newBet, kMinBet, kMaxBet);
  OnBetChanged();
}

void SeePaysTable::OnBetChanged() {
  UpdateHighlight();
  // A running flash belongs to the previous bet's column, so it ends with the change.
  flashing = false;
  UpdateValues();
}

void SeePaysTable::UpdateHighlight() {
  for (std::size_t i = 0; i < valueCols.size(); ++i) {
    if (!valueCols[i]) continue;
    if (auto* background = valueCols[i]->GetComponent<engine::Image>())
      background->color = static_cast<std::int32_t>(i) + 1 == bet ? highlightColor : backgroundColor;
  }
}

void SeePaysTable::FlashWin(EvalType eval, std::int32_t winBet) {
  const std::vector<PaytableItem> items = ShownItems();
  const auto found = std::find_if(items.begin(), items.end(),
                                  [eval](const PaytableItem& item) { return item.eval == eval; });
  const int index = found == items.end() ? 0 : static_cast<int>(found - items.begin());
  // The old flash is ended first, while flashIndex_ and flashCol_ still name its row, so its
  // colours are restored before the new routine overwrites them.
  StopFlashRoutine();
  if (IsActiveAndEnabled()) flashRoutine_ = StartRoutine(FlashWin(index, winBet), "FlashWin");
}

engine::Routine SeePaysTable::FlashWin(int index, std::int32_t winBet) {
  flashing = true;
  // At least one column is assumed so that the clamp below never gets an upper bound under its
  // lower one. With five columns, a win bet of 7 gives column 4 and a bet of 0 gives column 0.
  const int columns = std::max(static_cast<int>(valueCols.size()), 1);
  flashIndex_ = index;
  flashCol_ = std::clamp(winBet, 1, columns) - 1;
  bool lit = true;
  SetFlashColour(flashIndex_, flashCol_, LabelColor_Highlight);
  float elapsed = 0;
  while (true) {
    co_await engine::NextFrame();
    if (!flashing) break;
    elapsed += engine::Time::DeltaTime();
    // The colour flips once more than a second has built up. Counting restarts at zero, so the
    // excess of a long frame is not carried over.
    if (elapsed > 1.0f) {
      elapsed = 0;
      lit = !lit;
      SetFlashColour(flashIndex_, flashCol_, lit ? LabelColor_Highlight : LabelColor_Normal);
    }
  }
  SetFlashColour(flashIndex_, flashCol_, LabelColor_Normal);
  // Both indexes at -1 mean that no row is lit, which StopFlashRoutine checks before it restores
  // colours.
  flashIndex_ = flashCol_ = -1;
}

std::vector<PaytableItem> SeePaysTable::ShownItems() const {
  std::vector<PaytableItem> items;
  if (!paytable) return items;
  for (const PaytableItem& item : paytable->paytableItems)
    if (!IsLumbreckResult(item.eval)) items.push_back(item);
  return items;
}

std::size_t SeePaysTable::ShownRowCount(const Paytable& table) {
  // The filter must stay the same as in ShownItems, or the count would differ from the rows built.
  return static_cast<std::size_t>(std::count_if(table.paytableItems.begin(), table.paytableItems.end(),
                                                [](const PaytableItem& item) { return !IsLumbreckResult(item.eval); }));
}

void SeePaysTable::OnNextFrame(std::function<void()> action) {
  if (IsActiveAndEnabled())
    StartRoutine(AfterOneFrame(std::move(action)));
  else
    action();
}

void SeePaysTable::StopFlashRoutine() {
  // A stopped routine never reaches its own final colour reset, so the reset is done here.
  if (flashRoutine_.Running()) StopRoutine(flashRoutine_);
  flashRoutine_ = {};
  if (flashIndex_ >= 0) SetFlashColour(flashIndex_, flashCol_, LabelColor_Normal);
  flashIndex_ = flashCol_ = -1;
}

void SeePaysTable::SetFlashColour(int index, int col, engine::Color colour) const {
  // Rows and columns are checked separately because a column without a pool has no texts while the
  // label of that row still exists.
  if (index < 0) return;
  const auto row = static_cast<std::size_t>(index);
  if (row < labelTexts.size()) labelTexts[row]->color = colour;
  if (col >= 0 && static_cast<std::size_t>(col) < payTexts.size() &&
      row < payTexts[static_cast<std::size_t>(col)].size())
    payTexts[static_cast<std::size_t>(col)][row]->color = colour;
}
