#pragma once

#include <memory>

#include "keno/engine/keno_board_value.h"

namespace engine {
struct Sprite;
}

// A main-board cell of the extra-ball title: after a landing it shows the animated badge of the
// card whose extra ball it was (S for more than one card) in place of the pick badge.
class OndrithKenoBadgeBoardValue : public KenoBadgeBoardValue {
public:
  static constexpr int kSeveralCards = 4;
  static constexpr int kNoCard = 5;

  // Scene data: holds an OndrithLogo; optional.
  engine::SceneObject* ondrithBadge = nullptr;
  bool isOndrith = false;
  int ondrithCard = kNoCard;

  void Awake() override;
  void SetDrawn(bool drawn) override;
  void SetOndrith(bool ondrith);
  // While an extra ball is tagged here: the badge shown or hidden for the card now shown.
  void SetCardOndrith(bool shown);
  // The card the landing came from, or several when another card landed here before.
  void TagLanding(int cardIndex);
};

// A cell of a card's small overview board that can show the extra-ball picture.
class OndrithOmbriskOverviewBoardValue : public OmbriskOverviewBoardValue {
public:
  void Awake() override;
  // The pick badge shows the board's extra-ball picture, or the normal one.
  void SetOndrithImage(bool on);

  static void ResetForTests() { _normalSprite.reset(); }

private:
  // Every cell writes the same picture.
  static inline std::shared_ptr<const engine::Sprite> _normalSprite;
};
