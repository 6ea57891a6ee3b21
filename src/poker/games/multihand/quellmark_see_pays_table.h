#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "poker/round/game_see_pays_table.h"

namespace engine {
class Text;
}

namespace Quellmark {

// The pay grid that counts the bonus coin: the shown bet goes up to 6, the first two columns
// follow the bet and the last column marks the bonus results.
class QuellmarkGameSeePaysTable : public GameSeePaysTable {
public:
  static constexpr std::int32_t kShownBetMax = 6;

  // Scene data: the mark of a bonus row in the last column; its copies follow it.
  engine::Text* bonusTextTemplate = nullptr;
  engine::Color defaultBonusTextColor = engine::Color::White();
  // The template first, then its copies, one per shown row.
  std::vector<engine::Text*> bonusTexts;

  void OnEnable() override;
  void DestroyValues() override;
  void CreatePayTexts() override;
  void UpdatePayCol(int col, const std::vector<PaytableItem>& values, bool isBetMax) override;
  void SetBet(std::int32_t newBet) override;
  void OnBetChanged() override;
  void UpdateHighlight() override;

private:
  std::string PayText(int col, const PaytableItem& item, bool isBetMax);
};

}  // namespace Quellmark
