#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "keno/engine/keno_board_value.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine
class State;

// A cell of the forced-draw panel: marking queues its number, unmarking takes it out again.
class KenoPickBoardValue : public KenoBadgeBoardValue {
public:
  void OnButtonPressed() override;
  // Marking is refused once the queue is full; the silent flag has no effect here.
  void Pick(bool doPick, bool silent) override;
};

// The developer panel that forces the next draw: the numbers queued on its 80 cells are drawn
// first, in queue order, and the bag fills the rest. Opened by the screen's development pick
// button only, so an ordinary screen's queue stays empty and its draws are unaffected.
// Published as Instance while enabled. Main thread only.
class KenoPick : public engine::Component {
public:
  static KenoPick* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }
  // A panel exists and has numbers queued.
  static bool HasPicks() { return instance_ && !instance_->Picked.empty(); }

  std::vector<int> Picked;
  // Scene data, not owned.
  engine::CanvasGroup* containerGrp = nullptr;
  std::vector<KenoPickBoardValue*> boardValues;
  engine::Button* clearBtn = nullptr;
  engine::Button* closeBtn = nullptr;

  bool PicksMaxed() const;

  void OnEnable() override;
  void OnDisable() override;
  // Binds the buttons and the pick button, numbers the cells and closes the panel.
  void Start() override;

  void Open();
  void Close();
  // Queues 1 to 20, in order, on a cleared panel.
  void SetDefaultPicks();
  void AddPicked(int number) { Picked.push_back(number); }
  void RemovePicked(int number);
  // The first queued number, taken off the queue.
  int GetNextPick();
  std::vector<int> GetAllPicks() const { return Picked; }
  // Empties the queue and unmarks every cell, without callbacks.
  virtual void Clear();
  // A new Pick state starts from an empty queue.
  virtual void StateBegins(State* state);

private:
  void SetVisible(bool visible);
  void BindOpenButton();

  static inline KenoPick* instance_ = nullptr;
  std::vector<engine::Subscription> bindings_;
  engine::Subscription stateBegins_;
};
