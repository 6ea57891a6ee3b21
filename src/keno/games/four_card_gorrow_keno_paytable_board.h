#pragma once

#include <memory>
#include <vector>

#include "keno/games/eight_card_keno_paytable_board.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// The four-card Gorrow pay list: every card's row refreshed after each drawn number, and the
// main board's numbers in the shown card's colour.
class FourCardGorrowKenoPaytableBoard : public EightCardKenoPaytableBoard {
public:
  // Scene data: the rows' egg icons.
  std::shared_ptr<const engine::Sprite> greyEgg, redEgg, blueEgg, goldEgg;

  static FourCardGorrowKenoPaytableBoard* Instance() {
    return dynamic_cast<FourCardGorrowKenoPaytableBoard*>(EightCardKenoPaytableBoard::Instance());
  }
  // 1 for one egg, 2 for two, 6 for three, 12 for four; any other count is logged and gives 1.
  static int GetMultiplier(int eggsHit);

  void OnEnable() override;
  void OnDisable() override;
  void OnDisplayCard(KenoCard* card) override;
  void OnDisplayOverview() override;
  void PostOnDraw(int drawnNumber);

private:
  engine::Subscription postOnDraw_;
};

// One card's row: its four egg icons with their numbers, coloured as the card's eggs hatch, and
// its pay shown plain while multiplied, then as the multiplication once the delivered egg lands.
class FourCardGorrowPayTableRow : public EightCardKenoPaytableBoardRow {
public:
  // Scene data.
  std::shared_ptr<const engine::Sprite> normalPaytableSprite, bigWinPaytableSprite;
  int boardIndex = 0;
  std::vector<engine::Image*> eggs;
  std::vector<engine::Text*> eggsText;
  engine::Image* paytableGraphic = nullptr;
  int eggCounter = 0;
  std::vector<engine::Image*> activeEggs;
  int paysCache = 0;

  int AmountOfEggsHit() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdatePays(int amount) override;
  void ClearLastGame() override;

  void OnDrawEgg(int eggIndex);
  void PostOnDraw(int drawnNumber);
  void EggLanded(int landedBoardIndex);
  void ShowMultiplierCalculation();
  bool ShouldChangePaytableGraphic(int win) const;
  void ChangeGraphicToBigWinGraphic(bool bigWin);
  void ResetEggs();

private:
  int CardBet() const;
  engine::Subscription drawEgg_, postOnDraw_, eggHatched_;
};
