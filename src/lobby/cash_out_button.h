#pragma once

#include "engine/event.h"
#include "services/gameserver/contest_only.h"

// The contest cash-out button: shown only in a contest, opens the cash-out dialog.
class CashOutButton : public ContestOnly {
public:
  void OnEnable() override;
  // Also drops every click listener of the contest-only object's button.
  void OnDisable() override;
  void OnClick();

private:
  engine::Subscription click_;
};
