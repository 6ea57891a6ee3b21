#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/routine.h"
#include "poker/round/hand_indicator.h"
#include "poker/round/hand_interface.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// Builds the 99 mini hands of the hundred-hand screen a frame after it starts, places them in
// rows (the short row lowest) and hands them to the dealer's slots 1 onwards.
class CorlithDynamicMiniHands : public engine::Component {
public:
  // Scene data: its rectangle gives the mini hand's proportions.
  engine::SceneObject* handTemplate = nullptr;
  // Builds one mini hand (its hand, view and cards) under the parent for a dealer slot; hand
  // components hold references inside their subtree, so they are built, not copied.
  std::function<engine::SceneObject&(engine::SceneObject& parent, int slot)> createHand;
  engine::Vector2 spacing{2.0f, 2.0f};
  int phoneRows = 7;
  int tabletRows = 10;
  int minimumBottomHands = 5;
  int numberOfRows = 10;
  // The mini-hand objects, one per dealer slot after the main hand.
  std::vector<engine::SceneObject*> hands;

  void Start() override;
  int GetHandsPerRow() const;
  engine::Routine CreateRows();

private:
  // Rows used for sizing: one more when the short row would hold too few hands.
  int RowsForSizing() const;
};

// A mini hand: small faces, held cards face up before the draw, a result-coloured outline and,
// on the fifty-hand screen, the win in the result colour. It shows no result label.
class MiniHandInterface : public HandInterface {
public:
  static constexpr engine::Color Transparency{1.0f, 1.0f, 1.0f, 0.0f};

  bool useMiniCard = true;
  engine::Image* winIndicatorOutline = nullptr;
  engine::SceneObject* amountDisplayObject = nullptr;

  void Awake() override;
  void OnCardHeld(int index, bool held) override;
  void SetCardSprite(int index, const Card& card) override;
  void ShowEvaluation(EvalType eval) override;
  virtual void UpdateBackground(EvalType eval);
  virtual void ResetBackground();

  void ResolveDependencies();

protected:
  engine::Text* _amountDisplayText = nullptr;
  engine::Image* _amountDisplayImage = nullptr;
};

class MiniHandInterface_Portrait : public MiniHandInterface {
public:
  engine::Image* highlightImage = nullptr;

  void UpdateBackground(EvalType eval) override;
  void ResetBackground() override;
  void SetHighlightColor(engine::Color colour);
};

// A full-size hand that also reports its result to the win columns.
class CorlithHandInterface : public HandInterface {
public:
  void ShowEvaluation(EvalType eval) override;
};

// The twenty-five-hand screen's full-size hands; as CorlithHandInterface.
class VossackHandInterface : public HandInterface {
public:
  void ShowEvaluation(EvalType eval) override;
};

// The one-line result label on a result-coloured background.
class CorlithHandIndicator : public HandIndicator {
public:
  // The container's image; found at creation when not set.
  engine::Image* background = nullptr;

  void Awake() override;
  void Show(const std::string& label, std::int32_t win, EvalType evalType, std::int32_t multiplier) override;
};
