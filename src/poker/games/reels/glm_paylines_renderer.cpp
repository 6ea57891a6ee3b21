/*
 * Places the evaluation box of a winning line on the cards and writes the same win to the spin
 * panel in the line's colour. The win amount is shown as given; the multiplier only decides how
 * the panel splits it, and counts as 1 without a bet manager.
 */
#include "poker/games/reels/glm_paylines_renderer.h"

#include <fmt/format.h>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/eval_labels.h"
#include "poker/games/reels/glm_spin_bonus_manager.h"
#include "poker/games/reels/line_bet_manager.h"

namespace {

// Below the maximum bet per line the lines are paid without the multiplier.
int PaidMultiplier() {
  const LineBetManager* bets = LineBetManager::_instance();
  return bets && bets->IsBettingMaxPerLine() ? GLMSpinBonusManager::CurrentMultiplier() : 1;
}

}  // namespace

std::string GLMPaylinesRenderer::PanelText(EvalType eval, int wins, int multiplier) {
  const std::string label = EvalLabels::GetHandLabel(eval);
  // The wins already contain the multiplier: 50 at 5 reads PAYS 10 X 5 = 50. The division is in
  // whole numbers, so the sum holds only for a multiple.
  if (multiplier > 1) return fmt::format("{0} PAYS {1} X {2} = {3}", label, wins / multiplier, multiplier, wins);
  return fmt::format("{0} PAYS {1}", label, wins);
}

void GLMPaylinesRenderer::ShowEvalText(const PaylineWinInfo& win) {
  // An index without a configured line leaves box and panel as they were.
  if (win.paylineIndex < 0 || static_cast<std::size_t>(win.paylineIndex) >= paylines.size()) return;
  const PaylineConfig& line = paylines[static_cast<std::size_t>(win.paylineIndex)];
  if (evalObj) {
    if (const engine::RectTransform* anchor = GetCard(line.evalBoxHandIndex, 2))
      if (engine::RectTransform* box = evalObj->Rect()) box->SetPosition(anchor->Position());
    if (evalBox) evalBox->color = line.lineColor;
    if (evalText) evalText->SetText(EvalLabels::GetHandLabel(win.eval));
    if (winningsText) winningsText->SetText(std::to_string(win.wins));
    evalObj->SetActive(true);
  }
  SetSpinUIEvalText(PanelText(win.eval, win.wins, PaidMultiplier()), line.lineColor);
}
