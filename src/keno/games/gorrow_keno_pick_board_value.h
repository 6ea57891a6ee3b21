#pragma once

#include <memory>
#include <vector>

#include "keno/engine/keno_board_styles.h"
#include "keno/engine/keno_board_value.h"

namespace engine {
class Animator;
}

// The Gorrow cells' style set: the picture of each number (entry n - 1 shows n).
class GorrowKenoBoardValueBadgeStyles : public KenoBoardValueBadgeStyles {
public:
  std::vector<std::shared_ptr<const engine::Sprite>> numbers;

  static GorrowKenoBoardValueBadgeStyles* Instance() { return instance_; }
  void Awake() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

private:
  static inline GorrowKenoBoardValueBadgeStyles* instance_ = nullptr;
};

// A Gorrow number cell: the number as a picture, hidden under an egg or a pick badge; the badge
// animates while the number is drawn.
class GorrowKenoPickBoardValue : public KenoBadgeBoardValue {
public:
  engine::Image* numberImage = nullptr;  // scene data
  engine::Animator* pickBadgeAnimator = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetNumber(int n) override;
  void Pick(bool doPick, bool silent) override;
  void SetPicked(bool picked, const KenoBoardValueBadgeStyles* overrideStyles) override;
  void SetDrawn(bool isDrawn) override;

  // Egg i's cell: an egg covers it.
  void HidePickBadgeAndNumberImage(int i);
  void ShowPickBadgeAndNumberImage();

private:
  void ShowPickedState();
  engine::Subscription drawEgg_, gameStart_, betChanged_;
};
