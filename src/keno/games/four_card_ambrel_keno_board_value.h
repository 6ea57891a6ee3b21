#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "keno/engine/keno_board_value.h"
#include "keno/games/four_card_ambrel_keno_game.h"

// A card's badge look on the four-card scarab board; index is the card it stands for.
class FourCardAmbrelKenoBoardBonusValueStyles : public KenoBoardValueBadgeStyles {
public:
  // Scene data; a negative index is never recorded by the cells.
  int index = -1;
  bool isBonus = false;

  void Start() override { isBonus = false; }
  void SetBonusState(bool on) { isBonus = on; }
};

// A cell of the four-card scarab board: the scarab over the paid game's last number, which cards
// marked the number, and during the bonus only the badges of the cards that play it (the shared
// badge where two or more of them marked it). Drawn cells take the season's board colour.
class FourCardAmbrelKenoBoardValue : public KenoBadgeBoardValue {
public:
  static constexpr int kSharedBadge = 4;
  static constexpr int kTabletNumberSize = 54;

  bool IsScarab = false;
  bool isBonus = false;
  // Scene data.
  engine::SceneObject* scarab = nullptr;
  // The cell's background.
  engine::Image* boardImg = nullptr;
  // By card index: that card marked this number.
  std::vector<bool> styleIndices;
  bool pickHiddenByBonusRoundDisplay = false;
  std::vector<std::string> bonusBoardPicks;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Pick(bool doPick, bool silent) override;
  void SetPicked(bool picked, const KenoBoardValueBadgeStyles* overrideStyle) override;
  void SetDrawn(bool drawn) override;
  void SetNumberTextSize() override;

  void UpdateStyle();
  void DisableScarab();
  // With the scarab sound unless silent.
  void AddScarab(bool silent);
  void CacheStyle(const KenoBoardStyles* style, bool picked);
  void SetBonusRoundEnabled(bool on);
  // The plain drawn or normal colour, never the season's; the scarab hidden.
  void SetBonusStyles();
  // inactive: one flag per card, true where the card sits the bonus out.
  void OnSetCardsActiveInBonusRound(const std::vector<bool>& inactive);
  void SetBonusBadgeValue(int card);
  void OnBonusComplete();
  // The bonus badges again after the merged board redrew the marks.
  void ReapplyBonusBadges();
  void LoadState(const FourCardAmbrelKenoGame::BoardValueState& state);
  // The background takes the look's picture and the number its colour.
  void LoadStyle(const KenoBoardValueStyles::BoardValueStyle& style);

private:
  bool BadgeShown() const;

  std::vector<bool> sittingOut_;
  engine::Subscription cardsActive_;
  engine::Subscription bonusComplete_;
};
