#pragma once

#include <memory>
#include <vector>

#include "keno/games/ombrisk_display_controller.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

class FourCardAmbrelKenoBoardValue;
class KenoCard;

// The four-card scarab board: the star board whose cells carry the scarab, shown on the paid
// game's last number and cleared when a draw starts, and whose bonus look hides the prompt and
// the card buttons behind a larger frame with the bonus multiplier.
class FourCardAmbrelKenoCardDisplayController : public OmbriskDisplayController {
public:
  static FourCardAmbrelKenoCardDisplayController* Instance();

  // Scene data: multipliers 3 to 5 at 0 to 2, plain and glowing.
  std::vector<std::shared_ptr<const engine::Sprite>> multiplierSprites;
  std::vector<std::shared_ptr<const engine::Sprite>> multiplierSpritesWithGlow;
  engine::Image* border = nullptr;
  std::shared_ptr<const engine::Sprite> borderSmall;
  std::shared_ptr<const engine::Sprite> borderLarge;
  engine::SceneObject* betNagTop = nullptr;
  engine::Image* bonusMultiplierBoxImage = nullptr;
  // The image's parent, found at start.
  engine::SceneObject* BonusMultiplierBox = nullptr;
  int LatestDrawNumber = 0;

  void Start() override;
  void OnDraw(int number, bool isHit) override;
  void OnStartGame() override;
  void DisplayMergedBoard() override;

  // The scarab on the cell of that number, with its sound unless silent.
  void ShowScarab(int number, bool silent);
  // The scarab on the cell at that index, silently, and off every other.
  void SetScarab(int index);
  // The card picked the last drawn number, it was drawn, and the card wins.
  bool ShouldTriggerBonusRound(const KenoCard& card) const { return PicksAndWinsOn(card, LatestDrawNumber); }
  // The card's value of that number is picked and drawn, and the card wins.
  static bool PicksAndWinsOn(const KenoCard& card, int number);
  // The number whose cell shows the scarab, or 0.
  int ScarabNumber() const;
  void EnableBonusBoard();
  void LoadStandardBoardStyle();
  void SetBoardValuesBonusStyle();
  void UpdateMultiplierSpite(int index);
  // The board's cells in board order.
  std::vector<FourCardAmbrelKenoBoardValue*> BoardValues() const;

private:
  void ShowCardButtons(bool shown);
  // Each cell records which cards marked its number.
  void CacheCardStyles();
};
