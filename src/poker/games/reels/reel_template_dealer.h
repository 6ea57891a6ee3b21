#pragma once

#include "engine/event.h"
#include "poker/round/dealer.h"

// The plain round shown on the reel template: the template's reels show random cards until the
// first deal, and the deal and the draw each end only once the reels have landed on the hands.
class ReelTemplateDealer : public Dealer {
public:
  void Start() override;

protected:
  engine::Routine AfterDealWait() override;
  engine::Routine OnDrawComplete() override;

private:
  // Fills the symbol map from the hands and spins the reels; ends with their spinStop.
  engine::Routine SpinTemplate();

  engine::Subscription spinStop_;
  bool stopped_ = false;
};
