#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/routine.h"
#include "poker/core/eval_type.h"
#include "poker/core/paytable_item.h"
#include "shell/object_pool.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class Paytable;
class State;

// The pay grid: one row per category of the active paytable, a label column and one value
// column per coins bet. The bet's column is highlighted and the last win's row flashes. Rows are
// pooled texts, rebuilt on every paytable change. Main thread only.
class SeePaysTable : public engine::Component {
public:
  static constexpr engine::Color LabelColor_Normal{1, 1, 0, 1};
  static constexpr engine::Color LabelColor_Highlight{1, 1, 1, 1};
  // Appended to every label so the label box always ends in a dotted leader.
  static constexpr const char* LabelDots = "......................................................";

  // Scene data, not owned. The first text child of each column is that column's template.
  engine::SceneObject* labelCol = nullptr;
  // Column i shows the pays at bet i + 1.
  std::vector<engine::SceneObject*> valueCols;
  engine::Color backgroundColor = engine::Color::Clear();
  engine::Color highlightColor = engine::Color::White();
  engine::SceneObject* UnusedTextPoolParent = nullptr;

  std::vector<engine::Text*> labelTexts;
  std::vector<std::vector<engine::Text*>> payTexts;
  std::int32_t bet = 1;
  // The paytable shown; not owned.
  Paytable* paytable = nullptr;
  bool flashing = false;
  std::unique_ptr<ObjectPool<engine::Text>> LabelTextPool;
  std::vector<std::unique_ptr<ObjectPool<engine::Text>>> PayTextPools;

  void OnEnable() override;
  void OnDisable() override;
  virtual void InitialisePools();
  virtual void OnPaytableChanged(Paytable* newPaytable);
  virtual void StateBegins(State* state);
  virtual void DestroyValues();
  virtual void UpdateValues();
  virtual void CreatePayTexts();
  virtual void UpdateLabelCol(const std::vector<PaytableItem>& values, bool isBetMax);
  virtual void UpdatePayCol(int col, const std::vector<PaytableItem>& values, bool isBetMax);
  virtual std::string GetLabelText(EvalType eval, bool isBetMax);
  virtual std::string GetPayTextFor(int col, const PaytableItem& item, bool isBetMax);
  // Clamped to 1..5.
  virtual void SetBet(std::int32_t newBet);
  virtual void OnBetChanged();
  virtual void UpdateHighlight();
  // Flashes the row of the first item with that category (the top row when none has it) in
  // the bet's column, until flashing is cleared.
  virtual void FlashWin(EvalType eval, std::int32_t winBet);
  virtual engine::Routine FlashWin(int index, std::int32_t winBet);
  void StopFlash() { flashing = false; }

  // The rows shown: the paytable's items without the Lumbreck results, in paytable order.
  std::vector<PaytableItem> ShownItems() const;
  // How many rows a paytable takes in the grid.
  static std::size_t ShownRowCount(const Paytable& table);

protected:
  // Runs action on the next frame (at once when this component cannot run routines).
  void OnNextFrame(std::function<void()> action);
  void CreateLabelTexts();
  // Ends a running flash at once, its row back to the normal colour.
  void StopFlashRoutine();

  bool poolsInitialised_ = false;
  engine::RoutineHandle flashRoutine_;
  engine::Subscription paytableChanged_;
  engine::Subscription stateBegins_;

private:
  void SetFlashColour(int index, int col, engine::Color colour) const;
  int flashIndex_ = -1;
  int flashCol_ = -1;
};
