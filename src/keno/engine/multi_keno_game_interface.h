#pragma once

#include "keno/engine/keno_game_interface.h"

class KenoCard;
class KenoCardDisplayController;

// The control panel of the multi-card screens: start needs every card with a bet to have its
// minimum spots; the controls follow whether a card or the all-cards view is shown.
class MultiKenoGameInterface : public KenoGameInterface {
public:
  // Scene data.
  bool enableMultiQuickPick = false;
  bool enableBetRollover = false;
  engine::Button* paysBtn = nullptr;  // optional
  engine::Button* helpBtn = nullptr;  // optional

  static MultiKenoGameInterface* Instance() { return dynamic_cast<MultiKenoGameInterface*>(KenoGameInterface::Instance()); }
  bool OverviewBoardActive() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnPickStateBegins() override;
  void ErasePressed() override;
  void QuickPickPressed() override;
  void OnBetChanged() override;
  void SetBetCounter() override;
  void UpdatePickCount(int picks) override;

  virtual void OnDisplayOverview();
  virtual void OnDisplayCard(KenoCard* card);
  virtual void SetStartButtonState();

protected:
  // Locks the buttons while the board quick picks, then unlocks them and announces the bet.
  void RunQuickPick(KenoCardDisplayController& board);
  // Pays and help.
  void SetInfoButtonsUsable(bool usable);
  // Whether the total bet is at the bet manager's maximum.
  static bool BetIsMax();
  // The bet counter's card form: prefix, letter, then the bet after separator.
  void SetCardBetCounter(const KenoCard& card, const char* separator);

private:
  std::vector<engine::Subscription> views_;
};
