#pragma once

#include "poker/games/reels/spin_reel.h"

class SpinSegment;

// A reel whose one strip carries every row: row r is slot r.
class SpinReelSingleSegment : public SpinReel {
public:
  // The strip on the same object when the scene sets none.
  SpinSegment* Segment = nullptr;

  void Awake() override;
  bool IsSpinning() const override;
  void DealSpin(CardPtr target, std::vector<CardPtr> filler) override;
  void DrawSpin(const std::vector<CardPtr>& targets, std::vector<CardPtr> filler) override;
  void SetAllCards(CardPtr card) override;
  void SetCard(int row, CardPtr card) override;
  void SetMiddleReel(CardPtr card) override;
  engine::RectTransform* GetCardTransform(int row) const override;
  void StopInstantly() override;
  CardPtr ShownCard(int row) const override;

  std::unique_ptr<Component> Clone() const override { return CloneAs<SpinReelSingleSegment>(); }
};
