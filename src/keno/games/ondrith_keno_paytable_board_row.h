#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "keno/games/eight_card_keno_paytable_board.h"

namespace engine {
class Outline;
struct Sprite;
}  // namespace engine

// A drawn-ball mark of an extra-ball row: blue with a yellow number and an outline while its
// number is its card's extra ball.
class OndrithPaytableBoardRowDrawBall : public EightCardPaytableBoardRowDrawBall {
public:
  static constexpr engine::Color kOndrithBallColor{0.0f, 0.0f, 1.0f, 1.0f};
  static constexpr engine::Color kOndrithNumberColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static constexpr engine::Color kNumberColor{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color kOutlineColor{1.0f, 1.0f, 1.0f, 0.5f};

  int ballIndex = 0;
  int cardIndex = 0;
  // Present while the mark shows an extra ball.
  engine::Outline* ondrithOutline = nullptr;

  void SetIndices(int card);
  void OnHit() override;
  void SetOndrithColours();
  void AddOndrithOutline(engine::SceneObject& object);
  void ResetOndrithColours();
};

// A card row of the extra-ball title: it records every card's extra ball of the game, shows its
// animation object when its own card wins, and turns golden on a win above 50 times the bet.
class OndrithKenoPaytableBoardRow : public EightCardKenoPaytableBoardRow {
public:
  static constexpr int kBigWinTimesBet = 50;

  // (number, card index) of each extra ball of this game.
  std::vector<std::pair<int, int>> OndrithLocations;
  engine::SceneObject* ondrithAnimator = nullptr;
  int index = 0;
  // Found on the row's object when created.
  engine::Image* background = nullptr;
  std::shared_ptr<const engine::Sprite> normalBackground;
  std::shared_ptr<const engine::Sprite> goldenBackground;

  void Awake() override;
  void Start() override;
  void OnDestroy() override { ondrithDraw_.Reset(); }
  void UpdatePays(int amount) override;
  void ClearLastGame() override;

  void SetIndicesOfBalls();
  void OnOndrithDraw(int number, int cardIndex);
  bool ShouldChangePaytableGraphic(int win) const;
  void ChangeGraphicToBigWinGraphic(bool big);
  void ResetOndrithDisplay();
  void ResetBalls();
  bool HasOndrith(int number, int cardIndex) const;
  bool HasOndrithOfOwnCard() const;

private:
  const KenoCard* OwnCard() const;
  engine::Subscription ondrithDraw_;
};
