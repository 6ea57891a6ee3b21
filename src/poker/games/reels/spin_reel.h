#pragma once

#include <vector>

#include "engine/component.h"
#include "poker/core/card.h"

namespace engine {
class RectTransform;
}
class SpinConfig;
class SpinReelCardBack;

// One reel column of a hand: ReelSize visible rows from row 0 (lowest), each behind a back.
class SpinReel : public engine::Component {
public:
  enum class CardBackState { Showing = 0, ShowingMiddle = 1, Hidden = 2 };

  int ReelSize = 3;
  SpinConfig* Config = nullptr;
  // One per row from row 0.
  std::vector<SpinReelCardBack*> CardBacks;

  virtual bool IsSpinning() const = 0;
  virtual void DealSpin(CardPtr target, std::vector<CardPtr> filler) = 0;
  virtual void DrawSpin(const std::vector<CardPtr>& targets, std::vector<CardPtr> filler) = 0;
  virtual void SetAllCards(CardPtr card) = 0;
  virtual void SetCard(int row, CardPtr card) = 0;
  virtual void SetMiddleReel(CardPtr card) = 0;
  virtual engine::RectTransform* GetCardTransform(int row) const = 0;
  virtual void StopInstantly() = 0;
  // The card a row shows now; null for none.
  virtual CardPtr ShownCard(int row) const = 0;

  // Gives every strip of the reel the configuration and its extra turns for the reel's place.
  void Init(SpinConfig* config, int reelIndex);
  void SetCardBacks(bool show);
  void SetCardBacks(CardBackState state);
  // Every row but the middle one covered.
  void ShowMiddleReel();
  // White when active, grey when not.
  void SetActive(bool active);
  void SetHeldCard(CardPtr card, bool isHeld);
};
