/*
 * Declares a pay row with two forms of SetBet: one bet gives a single pay, two bets give a pair.
 */
#pragma once

#include <memory>

#include "engine/image.h"
#include "engine/sprite.h"
#include "poker/round/side_cat.h"

// A row of the multi-hand columns that shows the pays at two bets when the hands bet
// differently. It never shows the jackpot.
class SplitSideCat : public SideCat {
public:
  using SideCat::SetBet;

  std::shared_ptr<const engine::Sprite> splitBackground;
  std::shared_ptr<const engine::Sprite> nonSplitBackground;

  // Can be null, which the layout switch checks before it changes the sprite.
  engine::Image* Background() const { return background_.Get(*this); }
  void SetBackground(engine::Image* image) { background_.Set(*this, image); }
  engine::Text* LowBetLabel() const { return lowBetLabel_.Get(*this); }
  void SetLowBetLabel(engine::Text* text) { lowBetLabel_.Set(*this, text); }
  engine::Text* HighBetLabel() const { return highBetLabel_.Get(*this); }
  void SetHighBetLabel(engine::Text* text) { highBetLabel_.Set(*this, text); }

  void Initialise(EvalType eval, bool isProgressiveEval, bool isLeftColumn) override;
  void SetBet(std::int32_t bet) override;
  void SetMaxBet() override;
  // The first argument goes to the low label and the second to the high one; they are not
  // compared.
  void SetBet(std::int32_t lowBet, std::int32_t highBet);
  void SetSplitSideCat(bool isSplit);

  // Copying as its own type keeps a row made from a template a SplitSideCat, which the
  // controller's cast depends on.
  std::unique_ptr<Component> Clone() const override { return CloneAs<SplitSideCat>(); }

private:
  // References are looked up relative to the owning row, which is why each accessor passes itself.
  engine::SubtreeRef<engine::Image> background_;
  engine::SubtreeRef<engine::Text> lowBetLabel_;
  engine::SubtreeRef<engine::Text> highBetLabel_;
};
