#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/routine.h"

namespace engine {
class Prefab;
class SceneObject;
class Text;
}  // namespace engine
class KenoCard;
class KenoPaytable;
class State;

// One row of the pay list: a hit count and what it pays.
class PaytableBoardRow : public engine::Component {
public:
  static constexpr engine::Color kProgressiveColor{1, 0, 0, 1};
  static constexpr engine::Color kProgressiveOutlineColor{0, 0, 0, 1};

  int Hit = 0;
  engine::Text* hitLabel = nullptr;
  engine::Text* winLabel = nullptr;
  engine::Color defaultColor = engine::Color::White();
  engine::Color highlightColor = engine::Color::White();
  bool progressiveJackpotRow = false;

  void SetHighlightColor(engine::Color color);
  void SetHit(int hit);
  void SetWin(int win);
  void SetCustomWinText(const std::string& text);
  void ClearText();
  // A jackpot row keeps its colour when switched off.
  void Highlight(bool on);
  // On: both labels red with a black outline; off: the default colour, no outline.
  void SetProgressiveHighlight(bool state);

  // Adds an outline of that colour to an object that has none.
  static void AddOutline(engine::SceneObject& object, engine::Color color);
  static void RemoveOutline(engine::SceneObject& object);

private:
  void Colour(engine::Color color);
};

// The pay list's base: follows the game's events and holds the paytable.
class KenoPaytableBoard : public engine::Component {
public:
  const KenoPaytable* paytable = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  virtual void OnStateBegins(State*) {}
  virtual void OnDisplayCard(KenoCard*) {}
  virtual void OnUpdatePaytable(const KenoPaytable* table) { paytable = table; }
  virtual void OnBetChanged() {}
  virtual void OnUpdatePicks(int) {}
  virtual void OnMultiplierUpdated(int) {}
  virtual void OnHit(KenoCard*) {}

protected:
  std::vector<engine::Subscription> subscriptions_;
};

// The pay list of the shown card: each paying hit count and its pay at the current bet and
// multiplier; after a game the row of the hit count is lit through the roll-up, then flashes until
// the next bet, card or draw.
class SingleKenoPaytableBoard : public KenoPaytableBoard {
public:
  // Scene data: copied once per paytable row under rowParent.
  std::shared_ptr<engine::Prefab> rowTemplate;
  engine::SceneObject* rowParent = nullptr;
  bool hideNoWinHits = true;
  std::vector<PaytableBoardRow*> boardRows;
  engine::Text* pickedLabel = nullptr;
  engine::Text* hitLabel = nullptr;
  float flashRate = 1.0f;
  engine::Color labelHighlightColor{1.0f, 0.85f, 0.2f, 1.0f};
  int hits = 0;

  int Picks() const;
  int Multiplier() const;
  bool IsFlashing() const { return flashWinsRoutine_.Running(); }

  void OnEnable() override;
  void Start() override;

  void OnStateBegins(State* state) override;
  void OnDisplayCard(KenoCard* card) override;
  void OnUpdatePaytable(const KenoPaytable* table) override;
  void OnBetChanged() override;
  void OnUpdatePicks(int picks) override;
  void OnMultiplierUpdated(int multiplier) override;
  void OnHit(KenoCard* card) override;

  virtual void HideHitLabel();
  virtual void UpdateDisplay(int picks, int multiplier);
  virtual void ClearBoard();
  virtual void StopHighlightWin();
  virtual engine::Routine HighlightWinRow();
  // Lights a won row through the rollup, then flashes it until the routine is stopped.
  engine::Routine ShowWinRow(PaytableBoardRow& row);
  virtual void BuildRows(const KenoPaytable& table);
  virtual void UpdateLabelDisplays();
  void HighlightWin();

protected:
  // Whether the all-spots row shows the progressive jackpot instead of a pay.
  virtual bool JackpotApplies(int picks, bool lastEntry) const;

private:
  void Refresh() { UpdateDisplay(Picks(), Multiplier()); }

  engine::RoutineHandle flashWinsRoutine_;
};
