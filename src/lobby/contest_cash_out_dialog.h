#pragma once

#include "engine/event.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Where the player cashes out of the running contest. One press sends one cash-out; a failed
// submission says so, gives back the close button and lets OK send it again.
class ContestCashOutDialog : public Dialog {
public:
  engine::Text* cashOutEarlyTitle = nullptr;
  engine::Text* Win = nullptr;
  engine::Text* Message = nullptr;
  engine::Button* OK = nullptr;
  bool isCashingOut = false;

  static constexpr const char* SubmitErrorText = "Error submitting score";

  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBeforeClose() override;
  void CashOut();
  void OnCashOut();

private:
  void OnSubmissionFailed();

  engine::Subscription okClick_;
  engine::Subscription cashOut_;
  engine::Subscription failed_;
};
