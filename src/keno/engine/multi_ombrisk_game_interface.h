#pragma once

#include "keno/engine/multi_keno_game_interface.h"

// The control panel of the star-board multi-card screens: pays and help buttons, and during a
// tutorial it leaves start, erase, quick pick and the bet buttons as the tutorial set them.
class MultiOmbriskGameInterface : public MultiKenoGameInterface {
public:
  static MultiOmbriskGameInterface* Instance() {
    return dynamic_cast<MultiOmbriskGameInterface*>(KenoGameInterface::Instance());
  }

  void Initialise() override;
  void OnPickStateBegins() override;
  void OnDrawStateBegins() override;
  void OnBetChanged() override;
  void SetBetCounter() override;
  void EnableQuickPickButton(bool enabled) override;
  void EnableEraseButton(bool enabled) override;
  void EnableBetButtons(bool enabled) override;
  void SetStartButtonState() override;

  void PaysPressed();
  void HelpPressed();

private:
  std::vector<engine::Subscription> infoButtons_;
};
