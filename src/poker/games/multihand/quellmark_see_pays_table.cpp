/*
 * Fills and lights a pay grid whose shown bet counts the bonus coin as a sixth. SetBet turns the
 * per-hand bet into a shown bet from 1 to 6, and OnBetChanged then moves the highlight and
 * refreshes the values. UpdatePayCol writes its cells through PayText and, for the last column,
 * hides the marks of rows that are not bonus results. Those marks are built from one scene text
 * that also serves as the first row's mark, so it must outlive every rebuild.
 */
#include "poker/games/multihand/quellmark_see_pays_table.h"

#include <algorithm>
#include <string>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/multihand/quellmark_bonus.h"
#include "poker/round/bet_manager.h"

namespace Quellmark {
namespace {

bool BetIsMax() {
  const BetManager* bets = BetManager::_instance();
  return bets && bets->IsBetMax();
}

}  // namespace

void QuellmarkGameSeePaysTable::OnEnable() {
  GameSeePaysTable::OnEnable();
  if (bonusTextTemplate) defaultBonusTextColor = bonusTextTemplate->color;
}

void QuellmarkGameSeePaysTable::DestroyValues() {
  GameSeePaysTable::DestroyValues();
  // Starts at 1 because entry 0 is the scene's own template, which the next CreatePayTexts copies
  // again.
  for (std::size_t i = 1; i < bonusTexts.size(); ++i)
    if (bonusTexts[i]) bonusTexts[i]->Object().Destroy();
  // The first row may have set the template's alpha to zero, and new copies would inherit that.
  if (bonusTextTemplate) bonusTextTemplate->color = defaultBonusTextColor;
  bonusTexts.clear();
}

void QuellmarkGameSeePaysTable::CreatePayTexts() {
  GameSeePaysTable::CreatePayTexts();
  if (!bonusTextTemplate) return;
  const std::size_t rows = ShownItems().size();
  bonusTexts.clear();
  engine::SceneObject* parent = bonusTextTemplate->Object().Parent();
  for (std::size_t i = 0; i < rows; ++i) {
    if (i == 0) {
      bonusTexts.push_back(bonusTextTemplate);
      continue;
    }
    engine::SceneObject& copy = engine::Instantiate(bonusTextTemplate->Object(), parent);
    bonusTexts.push_back(copy.GetComponent<engine::Text>());
  }
}

std::string QuellmarkGameSeePaysTable::PayText(int col, const PaytableItem& item, bool isBetMax) {
  // The first two columns slide with the bet. A shown bet of 3 puts columns 1 and 2 of the full
  // grid here, counted from 0; bets of 5 and 6 both put 3 and 4 here, and bets of 1 and 2 both
  // start at 0.
  if (col == 0) return GetPayTextFor(std::clamp(bet - 2, 0, 3), item, isBetMax);
  if (col == 1) {
    const Paytable* active = PaytableController::Active();
    // The coin count is held to 2 through 5, so a shown bet of 6 still asks for the five-coin win
    // here.
    if (QuellmarkBonusManager::IsBonusEvaluation(item.eval) && active)
      return std::to_string(active->CalculateWin(item.eval, static_cast<int>(std::clamp(bet, 2, 5))));
    return GetPayTextFor(std::clamp(bet - 2, 0, 3) + 1, item, isBetMax);
  }
  // A bonus result's five- and six-coin columns show what each bet pays whatever the bet placed:
  // five coins the row's maximum-bet pay, the bonus coin's sixth the maximum total bet's.
  const Paytable* active = PaytableController::Active();
  if (active && QuellmarkBonusManager::IsBonusEvaluation(item.eval)) {
    if (col == kShownBetMax - 1) return std::to_string(active->MaximumTotalBetPay(item.eval));
    if (col == kShownBetMax - 2)
      if (const PaytableItem* row = active->GetItem(item.eval)) return std::to_string(row->maxBetPay);
  }
  return GetPayTextFor(col, item, isBetMax);
}

void QuellmarkGameSeePaysTable::UpdatePayCol(int col, const std::vector<PaytableItem>& values, bool isBetMax) {
  if (col < 0 || col >= static_cast<int>(payTexts.size())) return;
  std::vector<engine::Text*>& texts = payTexts[static_cast<std::size_t>(col)];
  const std::size_t rows = std::min(values.size(), texts.size());
  for (std::size_t i = 0; i < rows; ++i) texts[i]->text = PayText(col, values[i], isBetMax);
  if (col != static_cast<int>(valueCols.size()) - 1 || !bonusTextTemplate) return;
  for (std::size_t i = 0; i < rows; ++i) {
    texts[i]->text = PayText(col, values[i], isBetMax);
    // Marks are only hidden here, never shown again. A row that turns into a bonus row gets its
    // mark back when the texts are rebuilt from the restored template.
    if (i < bonusTexts.size() && bonusTexts[i] && !QuellmarkBonusManager::IsBonusEvaluation(values[i].eval))
      bonusTexts[i]->color.a = 0.0f;
  }
  engine::SceneObject* parent = bonusTextTemplate->Object().Parent();
  const engine::RectTransform* column = valueCols.back() ? valueCols.back()->Rect() : nullptr;
  if (parent && parent->Rect() && column) parent->Rect()->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, column->Width());
}

void QuellmarkGameSeePaysTable::SetBet(std::int32_t newBet) {
  // Five coins at the maximum bet become 6, the cap; zero or one coin ends up as 1.
  const std::int32_t shown = std::min(newBet + (BetIsMax() ? 1 : 0), kShownBetMax);
  bet = shown < 2 ? 1 : shown;
  OnBetChanged();
}

void QuellmarkGameSeePaysTable::OnBetChanged() {
  UpdateHighlight();
  StopFlash();
  UpdateValues();
}

void QuellmarkGameSeePaysTable::UpdateHighlight() {
  for (engine::SceneObject* column : valueCols)
    if (column)
      if (auto* background = column->GetComponent<engine::Image>()) background->color = backgroundColor;
  // Bets 2 to 5 all light the second column, since its contents follow the bet; 1 lights the first
  // and 6 the last.
  const std::size_t lit = bet == 1 ? 0 : bet == kShownBetMax ? 5 : 1;
  if (lit < valueCols.size() && valueCols[lit])
    if (auto* background = valueCols[lit]->GetComponent<engine::Image>()) background->color = highlightColor;
}

}  // namespace Quellmark
