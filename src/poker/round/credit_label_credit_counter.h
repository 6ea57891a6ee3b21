#pragma once

#include <cstdint>
#include <string>

#include "engine/event.h"
#include "shell/credit_counter.h"

// The credits label of a game screen: "CREDITS 123456" in credit form, "$1234.56" in cash form.
class CreditLabelCreditCounter : public CreditCounter {
public:
  // Scene data; "CREDITS" or "SCORE", shown in credit form only.
  engine::Text* prefixText = nullptr;

  // "$" in cash form, empty in credit form; shared by every label.
  static inline std::string _currencySign = "$";

  void OnEnable() override;
  void OnDisable() override;

  void SetValue(std::int64_t value) override { SetValue(value, cash_); }
  void SetValue(std::int64_t value, bool cashValue);
  static void SetValueType(bool cashValue);
  void DisplayCurrentValue() override { DisplayCurrentValue(cash_); }
  void DisplayCurrentValue(bool cashValue);
  void TweenToValue(std::int64_t value, float seconds, bool cashValue,
                    Completion completion = nullptr);
  // "SCORE" while a contest runs, "CREDITS" otherwise; the argument is not consulted.
  void SetCreditPrefixForContest(bool menuOpened);

  bool ShowsCash() const { return cash_; }

private:
  bool cash_ = false;
  engine::Subscription menuState_;
};
