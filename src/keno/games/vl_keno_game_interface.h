#pragma once

#include "keno/engine/multi_ombrisk_game_interface.h"

// The control panel of the multi-card Varnel screen: quick pick needs a bet, the bet counter is
// blank while one card is shown, and at the maximum the bets lock on the overview.
class VLKenoGameInterface : public MultiKenoGameInterface {
public:
  void OnPickStateBegins() override;
  void QuickPickPressed() override;
  void OnBetChanged() override;
  void SetBetCounter() override;
  void OnDisplayOverview() override;
  void OnDisplayCard(KenoCard* card) override;
};

// The star-board Varnel screen's panel: pays and help, and the bet-max button by the bets.
class FourCardVLKenoGameInterface : public MultiOmbriskGameInterface {
public:
  void OnPickStateBegins() override;
  void OnBetChanged() override;
  void OnDisplayOverview() override;
  void OnDisplayCard(KenoCard* card) override;
};
