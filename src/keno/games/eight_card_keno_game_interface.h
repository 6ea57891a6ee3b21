#pragma once

#include "keno/engine/multi_ombrisk_game_interface.h"

// The panel of the four- and eight-card star screens: start needs the minimum cards in play and
// every played card at its minimum spots; erase, quick pick and the bet buttons follow the view.
class EightCardKenoGameInterface : public MultiOmbriskGameInterface {
public:
  void OnPickStateBegins() override;
  void OnBetChanged() override;
  void OnDisplayOverview() override;
  void OnDisplayCard(KenoCard* card) override;
  // Also while a tutorial runs.
  void SetStartButtonState() override;
};
