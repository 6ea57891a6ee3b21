#pragma once

#include "engine/event.h"
#include "poker/games/reels/spin_segment.h"

// A reel strip image that can show a masked card: it keeps the card's real face and shows it
// when the bonus animation ends.
class GLMSpinSegmentImage : public SpinSegmentImage {
public:
  void OnEnable() override;
  void OnDisable() override;
  void SetCard(CardPtr card) override;
  void UnMask();


private:
  std::shared_ptr<const engine::Sprite> _cardSprite;
  engine::Subscription bonusEnd_;
};
