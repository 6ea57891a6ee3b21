#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/sprite.h"

class KenoCard;

// Style sets: the look a board cell takes for a card. Screen data; the board display loads the
// set of the shown card into every cell.
class KenoBoardStyles : public engine::Component {};

// A badge over marked numbers and the cell colour by drawn state.
class KenoBoardValueBadgeStyles : public KenoBoardStyles {
public:
  std::shared_ptr<const engine::Sprite> pickBadge;
  engine::Color normalColor{24.0f / 255.0f, 25.0f / 255.0f, 182.0f / 255.0f, 1.0f};
  engine::Color drawnColor{245.0f / 255.0f, 0.0f, 2.0f / 255.0f, 1.0f};
};

// A sprite and text colour per cell state.
class KenoBoardValueStyles : public KenoBoardStyles {
public:
  struct BoardValueStyle {
    std::shared_ptr<const engine::Sprite> sprite;
    engine::Color textColor = engine::Color::White();
  };
  BoardValueStyle standardDefault, standardPicked, standardDrawn, standardHit;

  virtual const BoardValueStyle& GetDefault() const { return standardDefault; }
  virtual const BoardValueStyle& GetPicked() const { return standardPicked; }
  virtual const BoardValueStyle& GetDrawn() const { return standardDrawn; }
  virtual const BoardValueStyle& GetHit() const { return standardHit; }
};

// Bonus looks for unmarked and marked cells while the bonus state is on.
class KenoBoardBonusValueStyles : public KenoBoardValueStyles {
public:
  BoardValueStyle bonusDefault, bonusPicked, bonusDrawn, bonusHit;
  bool isBonus = false;

  void Start() override { isBonus = false; }
  void SetBonusState(bool bonus) { isBonus = bonus; }
  const BoardValueStyle& GetDefault() const override { return isBonus ? bonusDefault : standardDefault; }
  const BoardValueStyle& GetPicked() const override { return isBonus ? bonusPicked : standardPicked; }
};

// The style set of each card, for cells that change look with the card shown.
class MultiKenoBoardValueStyles : public engine::Component {
public:
  KenoBoardValueStyles* ActiveStyle = nullptr;
  std::vector<KenoBoardValueStyles*> styles;

  void OnBoardLoaded(const KenoCard& card);
};

// Puts a keno sprite on the image of its object when enabled.
class KenoSpriteSwapper : public engine::Component {
public:
  std::shared_ptr<const engine::Sprite> kenoSprite;
  void OnEnable() override;
};
