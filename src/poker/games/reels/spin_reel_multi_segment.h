#pragma once

#include "engine/routine.h"
#include "poker/games/reels/spin_reel.h"

class SpinSegment;

// A reel of one strip per row, row 0 the first child strip. Plays the reel-stop sound once all
// its strips have stopped.
class SpinReelMultiSegment : public SpinReel {
public:
  // Creation step: finds the strips.
  void Awake() override;
  bool IsSpinning() const override;
  void DealSpin(CardPtr target, std::vector<CardPtr> filler) override;
  // Strip i stops on card i; each strip's filler is the list rotated so the strips differ.
  void DrawSpin(const std::vector<CardPtr>& targets, std::vector<CardPtr> filler) override;
  void SetAllCards(CardPtr card) override;
  void SetCard(int row, CardPtr card) override;
  void SetMiddleReel(CardPtr card) override;
  engine::RectTransform* GetCardTransform(int row) const override;
  void StopInstantly() override;
  CardPtr ShownCard(int row) const override;

  std::unique_ptr<Component> Clone() const override { return CloneAs<SpinReelMultiSegment>(); }

private:
  engine::Routine PlayStopWhenStopped();
  SpinSegment* Strip(int row) const;

  std::vector<SpinSegment*> _segments;
  int _middleIndex = 0;
};
