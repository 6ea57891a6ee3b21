#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/subtree_ref.h"
#include "poker/round/hand_indicator.h"
#include "poker/round/hand_interface.h"
#include "poker/round/poker_tablet_layout_manager.h"
#include "poker/round/side_cat.h"

namespace engine {
class Image;
class LayoutElement;
class RectTransform;
class Selectable;
class Text;
}  // namespace engine
class PellmireSpinButton;

// A wheel poker hand's view: a hand that wins a spin shows its indicator's bonus form and its
// spin button; its bet marker reads the hand's bet, at the maximum too.
class PellmireHandInterface : public HandInterface {
public:
  // Scene data, not owned.
  PellmireSpinButton* spinButton = nullptr;

  void Reset() override;
  void ShowEvaluation(EvalType eval) override;

  void EnableSpinButton();
  // The paytable win beside the wheel win, before the wheel win is on the hand.
  void ShowWheelWinnings(std::int32_t wheelWin);
  // The same once the wheel win is on the hand.
  void ShowWheelWinAfterSpin(std::int32_t wheelWin);

private:
  class PellmireWinIndicator* Indicator() const;
};

// A hand's indicator with a bonus form: the label, the pay and a note of the pending spin, then
// the pay beside the wheel win.
class PellmireWinIndicator : public HandIndicator {
public:
  // Scene data, not owned.
  engine::Text* bonusEvalLabel = nullptr;
  engine::Text* bonusWinLabel = nullptr;
  engine::SceneObject* bonus = nullptr;
  engine::SceneObject* normal = nullptr;

  void Awake() override;
  void Show(const std::string& label, std::int32_t win, EvalType evalType, std::int32_t multiplier) override;
  void SetBonus(const std::string& label, std::int32_t win);
  void SetBonusWinIndicator(bool state);
  // "{0}+Spin".
  void SetSpinPending(std::int32_t handWin);
  // "{0} + {1}".
  void SetWheelWinnings(std::int32_t handWin, std::int32_t wheelWin);
  // The bonus form's button only shows; the spin starts from the hand's button and the prompts.
  void EnableSpinButton();

private:
  engine::Selectable* _spinButton = nullptr;
};

// A pay-category row that marks, at the maximum bet, the categories that can start the wheel.
// Rows are copies of a template, so the backgrounds are references that follow the copy.
class PellmireSideCat : public SideCat {
public:
  PellmireSideCat() = default;
  PellmireSideCat(const PellmireSideCat& other) = default;

  void SetBackgrounds(engine::Image* normal, engine::Image* bonusLeft, engine::Image* bonusRight);
  engine::Image* Normal() const;
  engine::Image* BonusLeft() const;
  engine::Image* BonusRight() const;

  void Initialise(EvalType eval, bool isProgressiveEval, bool isLeftColumn) override;
  void SetBet(std::int32_t bet) override;
  void SetMaxBet() override;
  void SetBonusSideCat(bool state);

  std::unique_ptr<Component> Clone() const override { return CloneAs<PellmireSideCat>(); }

private:
  engine::SubtreeRef<engine::Image> normal_;
  engine::SubtreeRef<engine::Image> bonusLeft_;
  engine::SubtreeRef<engine::Image> bonusRight_;
};

// Moves the pay-category columns in from the edges on a wide screen.
class PellmireSideCatLayout : public engine::Component {
public:
  static constexpr float Indent = 140.0f;

  engine::RectTransform* leftColumn = nullptr;
  engine::RectTransform* rightColumn = nullptr;

  void Start() override;
};

// The tablet layout that also scales the bonus panel to the hands' width.
class PellmireTabletLayoutManager : public PokerTabletLayoutManager {
public:
  engine::LayoutElement* featureLayoutElement = nullptr;
  engine::RectTransform* featureContentTransform = nullptr;
  engine::RectTransform* featureBackgroundTransform = nullptr;

  engine::Routine RescaleBonusFeature() override;
};
