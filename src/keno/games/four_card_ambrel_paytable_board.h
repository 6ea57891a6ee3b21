#pragma once

#include <memory>

#include "engine/geometry.h"
#include "engine/routine.h"
#include "keno/games/eight_card_keno_paytable_board.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// A picked number's ball on a scarab card row: pictures for plain, hit and (on a gold row) hit
// gold balls in place of a tint, and the scarab over the ball of the paid game's scarab.
class FourCardAmbrelBoardRowDrawBall : public EightCardPaytableBoardRowDrawBall {
public:
  // Scene data.
  engine::SceneObject* Scarab = nullptr;
  std::shared_ptr<const engine::Sprite> normalBall;
  std::shared_ptr<const engine::Sprite> hitBall;
  std::shared_ptr<const engine::Sprite> goldBall;

  void Draw(int number) override;
  void OnHit() override;
  bool ShowsHit() const;
};

// A card row of the four-card scarab pays: gold, with its pays in the gold colour and its hit
// balls gold, from the hit that takes its card's win above 100 credits until the next clear.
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
  void HideScarabs();
  // The scarab over every ball of that number.
  void ShowScarab(int number);

private:
  // A frame later, so balls marked hit in the same frame take the colour too.
  engine::Routine SetDrawBallTextColour();

  std::shared_ptr<const engine::Sprite> normalBackround;
  engine::Color normalTextColor{};
  std::shared_ptr<const engine::Sprite> normalBall;
  std::shared_ptr<const engine::Sprite> normalHitBall;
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
