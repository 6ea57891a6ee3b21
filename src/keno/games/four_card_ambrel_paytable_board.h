#pragma once

#include <memory>

#include "engine/geometry.h"
#include "keno/games/eight_card_keno_paytable_board.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// A card row of the four-card scarab pays: gold, with its pays in the gold colour, from the hit
// that takes its card's win above 100 credits until the next clear.
class FourCardAmbrelPaytableBoardRow : public EightCardKenoPaytableBoardRow {
public:
  static constexpr int GoldAbove = 100;

  // Scene data.
  std::shared_ptr<const engine::Sprite> goldBackground;
  engine::Color goldHitColor{1.0f, 0.82f, 0.2f, 1.0f};
  engine::Image* background = nullptr;

  void Awake() override;
  void ClearLastGame() override;
  void EnableGoldBackground(bool enabled);
  bool IsGold() const;

private:
  std::shared_ptr<const engine::Sprite> normalBackround;
  engine::Color normalTextColor{};
};

// The star pays of the four-card scarab title: a card's row turns gold at every hit while its
// win is above 100; the first pick of a visit refreshes the shown card's texts.
class FourCardAmbrelPaytableBoard : public OmbriskPaytableBoard {
public:
  void OnStateBegins(State* state) override;
  void OnHit(KenoCard* card) override;

private:
  bool firstGame = true;
};
