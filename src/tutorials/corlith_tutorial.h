#pragma once

#include <vector>

#include "engine/component.h"
#include "poker/core/card.h"

// The hundred-hand tutorial: while it lives on the screen it forces the cards of its steps.
// Only what the round asks of it exists here.
class CorlithTutorial : public engine::Component {
public:
  enum class Step { None, Deal, Draw };

  // Card codes (rank + 13 x suit): the deal's five, and each hand's draw cards by hand index.
  std::vector<int> dealCards;
  std::vector<std::vector<int>> drawCards;
  Step step = Step::None;

  // A tutorial instance exists.
  static bool TutorialActive() { return instance_ != nullptr; }
  static CorlithTutorial* Instance() { return instance_; }
  // The forced cards of the current step: the deal's for a deal step, that hand's for a draw
  // step; none (with a logged error) otherwise.
  static std::vector<CardPtr> GetTutorialCards(int handIndex);
  static void ResetForTests() { instance_ = nullptr; }

  void Awake() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

private:
  static inline CorlithTutorial* instance_ = nullptr;
};
