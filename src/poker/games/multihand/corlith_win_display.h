#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "poker/core/eval_type.h"

namespace engine {
class GridLayoutGroup;
class SceneObject;
class Text;
}  // namespace engine
namespace Hands {
class Hand;
}
class Paytable;
class State;

// The colour of every hand result on one screen: win indicators, hand indicators, outlines.
class EvaluationColours : public engine::Component {
public:
  struct ColourPair {
    std::vector<EvalType> evals;
    engine::Color colour;
  };
  std::vector<ColourPair> colourPairs;

  // Set while enabled.
  static EvaluationColours* _instance() { return instance_; }
  static void ResetForTests() { instance_ = nullptr; }
  // The first pair listing eval, opaque; white when none does or no table is enabled.
  static engine::Color GetColour(EvalType eval);

  void OnEnable() override { instance_ = this; }
  void OnDisable() override {
    if (instance_ == this) instance_ = nullptr;
  }

private:
  static inline EvaluationColours* instance_ = nullptr;
};

// One result shown in the win columns with the number of hands that reached it.
class CorlithWinIndicator {
public:
  // The count text is child 3 of objectInScene.
  CorlithWinIndicator(EvalType eval, engine::SceneObject* objectInScene, int startingAmount);

  EvalType Eval() const { return eval_; }
  engine::SceneObject* ObjectInScene() const { return object_; }
  int AmountPresent() const { return _amountPresent; }
  void SetAmountPresent(int amount);

private:
  EvalType eval_;
  engine::SceneObject* object_;
  engine::Text* _amountText = nullptr;
  int _amountPresent = 0;
};

struct CorlithWinGroup {
  EvalType eval = EvalType::None;
  std::vector<int> indices;
};

// The round's results in columns of three coloured indicators (label, pay per hand, count);
// with several columns in use they are shown one at a time, every 3 seconds. At Idle the hands
// are grouped by result for the wheel game's highlight cycle. One per hundred-hand screen.
class CorlithWinDisplay : public engine::Component {
public:
  static constexpr int AmountOfChildrenInColumn = 3;
  static constexpr float TimeBetweenColumnDisplays = 3.0f;
  static constexpr float rollupDelay = 1.5f;

  // Scene data: an image on its root, children 1 to 3 the label, pay and count texts.
  engine::SceneObject* winIndicatorTemplate = nullptr;
  // The first is the default column.
  std::vector<engine::GridLayoutGroup*> columns;
  std::vector<CorlithWinGroup> winGroups;

  static CorlithWinDisplay* Instance() { return instance_; }
  static const std::vector<CorlithWinIndicator>& WinIndicators() { return winIndicators_; }
  static engine::Color ReturnWinIndicatorColor(EvalType eval) { return EvaluationColours::GetColour(eval); }
  static void ResetForTests();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual engine::SceneObject* CreateWinIndicator(EvalType eval);
  virtual void OnStateBegin(State* state);

  void AddWin(EvalType eval);
  void Reset();
  void StartDisplayingAlternateColumns();
  void StopDisplayingColumns();
  void HighlightWheelWins();
  void ClearHighlights();
  void OnRollupComplete();
  void StopHighlightWins();
  void SetWinGroups();
  // The first column with room; null (and a logged error) when all are full.
  engine::GridLayoutGroup* ReturnParent() const;
  engine::Routine StartDisplayRoutineOnColumn(int index);
  // The pay per hand shown for a result; a completed four is priced as the four it pays as.
  static std::int64_t PayPerHand(EvalType eval);

  int ColumnIndex() const { return _columnIndex; }
  bool IsCyclingColumns() const { return displayColumns_.Running(); }
  bool IsHighlighting() const { return highlightWinsRoutine_.Running(); }

protected:
  // The wheel game greys its hands; the hands of the plain game are not affected.
  virtual void HighlightHand(Hands::Hand& /*hand*/, bool /*greyed*/) {}
  virtual bool HandActivatesBonus(const Hands::Hand& /*hand*/) const { return false; }
  void ShowOnlyColumn(int index);
  engine::Routine DisplayColumnsCycle();
  engine::Routine HighlightWinsCycle();

private:
  static inline CorlithWinDisplay* instance_ = nullptr;
  static inline std::vector<CorlithWinIndicator> winIndicators_;
  const int _columnIndex = 1;
  engine::RoutineHandle displayColumns_;
  engine::RoutineHandle highlightWinsRoutine_;
  std::vector<engine::Subscription> subscriptions_;
};
