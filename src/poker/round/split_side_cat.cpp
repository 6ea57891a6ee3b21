/*
 * Switches a pay row between one pay and a low and high pair. Each bet setter chooses the layout
 * first and then writes just the labels that layout shows, so a hidden label can hold old text.
 */
#include "poker/round/split_side_cat.h"

namespace {

void Show(engine::Component* component, bool shown) {
  if (component) component->Object().SetActive(shown);
}

}  // namespace

// The progressive flag is ignored, so even the top award stays on its plain pay.
void SplitSideCat::Initialise(EvalType eval, bool /*isProgressiveEval*/, bool isLeft) {
  InitialiseLabels(eval, isLeft);
  showProgressive = false;
  SetSplitSideCat(false);
}

void SplitSideCat::SetBet(std::int32_t bet) {
  SetSplitSideCat(false);
  SetLabel(WinLabel(), PayAt(Eval(), bet));
}

void SplitSideCat::SetMaxBet() {
  SetSplitSideCat(false);
  SetLabel(WinLabel(), MaxBetPay(Eval()));
}

void SplitSideCat::SetBet(std::int32_t lowBet, std::int32_t highBet) {
  SetSplitSideCat(true);
  SetLabel(LowBetLabel(), PayAt(Eval(), lowBet));
  SetLabel(HighBetLabel(), PayAt(Eval(), highBet));
}

void SplitSideCat::SetSplitSideCat(bool isSplit) {
  if (engine::Image* image = Background()) image->sprite = isSplit ? splitBackground : nonSplitBackground;
  Show(WinLabel(), !isSplit);
  Show(LowBetLabel(), isSplit);
  Show(HighBetLabel(), isSplit);
}
