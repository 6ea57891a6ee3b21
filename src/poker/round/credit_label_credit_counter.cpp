/*
 * Writes a credit or cash amount into the counter text as prefix, currency sign and number.
 * SetValue shows an amount at once and TweenToValue counts towards it, and both end in
 * DisplayCurrentValue. The currency sign is shared by all labels, so the form set last applies to
 * them all.
 */
#include "poker/round/credit_label_credit_counter.h"

#include <string>

#include <fmt/format.h>

#include "engine/scene_object.h"
#include "services/gameserver/contest_controller.h"
#include "shell/game_menu_signals.h"

void CreditLabelCreditCounter::OnEnable() {
  SetCreditPrefixForContest(false);
  // The word is chosen again on each menu change, so a contest that starts in between shows at the
  // next one.
  menuState_ = GameMenuSignals::OnStateChanged().Subscribe([this](bool open) { SetCreditPrefixForContest(open); });
}

void CreditLabelCreditCounter::OnDisable() { menuState_.Reset(); }

void CreditLabelCreditCounter::SetValueType(bool cashValue) { _currencySign = cashValue ? "$" : ""; }

void CreditLabelCreditCounter::SetValue(std::int64_t value, bool cashValue) {
  Supersede();
  CurrentValue = value;
  SetValueType(cashValue);
  DisplayCurrentValue(cashValue);
}

void CreditLabelCreditCounter::DisplayCurrentValue(bool cashValue) {
  cash_ = cashValue;
  // Runs before the counter check, so the word is switched even on a label without a counter.
  if (prefixText) prefixText->SetEnabled(!cashValue);
  if (!counter) return;
  const std::string number = cashValue ? CashText(CurrentValue, false) : std::to_string(CurrentValue);
  counter->SetText(fmt::format("{}{}{}", prefix, _currencySign, number));
}

void CreditLabelCreditCounter::TweenToValue(std::int64_t value, float seconds, bool cashValue,
                                            Completion completion) {
  SetValueType(cashValue);
  cash_ = cashValue;
  StartCount(value, seconds, std::move(completion), [this, cashValue] { DisplayCurrentValue(cashValue); });
}

void CreditLabelCreditCounter::SetCreditPrefixForContest(bool) {
  if (prefixText) prefixText->SetText(ContestController::InContest() ? "SCORE" : "CREDITS");
}
