#pragma once

#include <vector>

#include "engine/routine.h"
#include "poker/games/multihand/corlith_hand_views.h"
#include "poker/games/multihand/corlith_round.h"
#include "poker/round/hand.h"

namespace engine {
class SceneObject;
}

// A hundred-hand hand under the completed-four rule: shown with the completed-four result,
// paid as the four it completes.
class LBHand : public Hands::Hand {
public:
  using Hands::Hand::OnEvaluate;
  EvalType GetEval() const override;
  // Raises the evaluation events as every hand does, so the bingo card counts these fours too.
  void OnEvaluate(EvalType eval, std::int32_t bet) override;

protected:
  std::int32_t WinFor(EvalType eval, std::int32_t bet) const override;
};

// The main hand's view: marks the two cards that complete a four.
class LB100HandInterface : public CorlithHandInterface {
public:
  // One marker per card position.
  std::vector<engine::SceneObject*> lbCardIcons;

  void ShowEvaluation(EvalType eval) override;
  void HideEvaluation() override;
  void DisableLBCardIcons();
  void SetLBCards(int c1, int c2);
};

// Pauses the draw for the completed-four clip at every new completed four, unless the main hand
// was dealt as one (then it repeats on many hands and no pauses are made).
class LB100Dealer : public CorlithDealer {
public:
  bool isDealHandLB = false;

  void Start() override;
  void OnDealHandComplete() override;
  engine::Routine DrawHands() override;
  void OnHandDrawn(Hands::Hand* hand) override;

private:
  engine::Routine PlayLumbreckIfNew(const Hands::Hand& hand);
};
