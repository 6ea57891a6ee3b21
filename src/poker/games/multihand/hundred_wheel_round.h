#pragma once

#include <cstdint>
#include <vector>

#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/routine.h"
#include "poker/games/multihand/corlith_panel.h"
#include "poker/games/multihand/corlith_round.h"
#include "poker/games/multihand/corlith_win_display.h"

namespace engine {
class Image;
class SceneObject;
class Selectable;
class Text;
}  // namespace engine

// The hundred-hand dealer with the wheel bonus: the wheel win joins the round's total, and the
// bonus round plays after the draw, before the round goes on.
class HundredWheelDealer : public CorlithDealer {
public:
  HundredWheelDealer() { smallHandsDrawSpeed = 4.0f; }

  // The live dealer when it is a wheel dealer.
  static HundredWheelDealer* Instance() { return dynamic_cast<HundredWheelDealer*>(Dealer::_instance()); }

  std::int32_t TotalWin() const override;
  engine::Routine OnDrawComplete() override;

private:
  // The wheel's spins are drawn with the cards, so their win is paid with the hands'.
  void OnDrawDecided() override;
};

// The portrait wheel dealer draws every hand card by card, group by group, scrolling the hand
// list to each group, and scrolls back down before each state ends.
class HundredWheelDealer_Portrait : public HundredWheelDealer {
public:
  static constexpr float GROUP_DEAL_DELAY = 1.0f;

  engine::Routine DrawHands() override;
  engine::Routine OnDrawComplete() override;
  void StateComplete() override;

private:
  engine::Routine PlayBonusAtTop();
};

// The wheel game's roll-up also clears the row badges at its end.
class HundredWheelRollup : public CorlithRollup {
public:
  void RollupComplete() override;
};

// The wheel game's hand: a grey veil marks the hands that take no part in a highlight.
class HundredWheelHand : public CorlithHand {
public:
  engine::SceneObject* greyOut = nullptr;

  virtual void HighlightWins(bool greyed);
};

// The portrait hand locks its card buttons while greyed instead.
class HundredWheelHand_Portrait : public HundredWheelHand {
public:
  std::vector<engine::Selectable*> cardButtons;

  void HighlightWins(bool greyed) override;
};

// The win display of the wheel game: grey hands through HundredWheelHand, the bonus test for the
// wheel highlight, and a new round clears the bonus.
class HundredWheelWinDisplay : public CorlithWinDisplay {
public:
  void OnStateBegin(State* state) override;

protected:
  void HighlightHand(Hands::Hand& hand, bool greyed) override;
  bool HandActivatesBonus(const Hands::Hand& hand) const override;
};

// The portrait win indicator: tinted images, a result label and the pay.
class HundredWheelWinIndicator_Portrait : public engine::Component {
public:
  std::vector<engine::Image*> colorableImages;
  engine::Text* evalText = nullptr;
  engine::Text* winText = nullptr;

  void SetColor(engine::Color colour);
  void SetEval(const std::string& text);
  void SetWin(const std::string& text);
};

class HundredWheelWinDisplay_Portrait : public HundredWheelWinDisplay {
public:
  engine::SceneObject* CreateWinIndicator(EvalType eval) override;

private:
  engine::RoutineHandle columnRoutine_;
};

// The wheel game's panel: the win counter follows the wheel win during the bonus round, under a
// "WHEEL WIN" label.
class HundredWheelGameInterface : public CorlithGameInterface {
public:
  engine::Text* winLabel = nullptr;
  engine::SceneObject* wheelWinLabelBackground = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnBonusRoundChanged(bool active);
  void OnWheelWinChanged(int win);

private:
  std::vector<engine::Subscription> wheelWired_;
};
