#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "poker/games/reels/payline_evaluator.h"

class DrumvanePayCatPager;
class SpinHand;

// Presents a round's pay-line wins one at a time, hand by hand and line by line, ShowTime
// seconds each, counting each on the pager; a jam shows the rest at once, silently.
class DrumvaneWinAnimator : public engine::Component {
public:
  struct CurrentPaylineWinInfo {
    PaylineWinInfo winInfo;
    SpinHand* hand = nullptr;
  };

  float ShowTime = 1.0f;

  static DrumvaneWinAnimator* Instance() { return instance_; }
  static DrumvanePayCatPager* Pager() { return pager_; }

  void Awake() override;
  void OnDestroy() override;

  void StartAnimateWins();
  bool IsAnimating() const { return isAnimatingWins; }
  engine::Routine AnimateWins();
  void JamAnimateWins();

private:
  void ShowCurrentWinInfo(const CurrentPaylineWinInfo& entry, bool playSound);

  static inline DrumvaneWinAnimator* instance_ = nullptr;
  static inline DrumvanePayCatPager* pager_ = nullptr;
  engine::RoutineHandle animateCo;
  bool isAnimatingWins = false;
  std::vector<CurrentPaylineWinInfo> currentWinInfos;
};
