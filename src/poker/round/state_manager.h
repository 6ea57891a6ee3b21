#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "poker/core/round_starter.h"
#include "poker/round/state.h"

// Drives one screen through an ordered list of states, exactly one current at a time. A
// transition first asks the current state to stop; a refusal leaves everything as it was.
// Main thread only. Transitions are re-entrant: an OnStart may begin another state, and that
// inner transition is announced before the outer one.
class StateManager : public engine::Component, public RoundStarter {
public:
  using StateBeginHandler = engine::Event<State*>;

  // Announces every state that begins, on every manager of the process.
  static inline StateBeginHandler stateBegins;

  // One transition's record; replaced, never changed, by the machine.
  class CurrentStateInfo {
  public:
    CurrentStateInfo(::State* state, std::int32_t index) : state_(state), index_(index) {}
    ::State* State() const { return state_; }
    std::int32_t StateIndex() const { return index_; }
    void BeginState() const;
    bool CompleteState() const;

  private:
    ::State* state_;
    std::int32_t index_;
  };

  // The states in round order; scene data, owned by the scene. Never empty once set up.
  std::vector<State*> gameStates;
  // The round is in bonus mode (the double-up game runs or its result is being paid).
  bool isBonusGame = false;

  // The screen's main manager, published at creation.
  static StateManager* _instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  // Publishes the manager and hides every state's object.
  void Awake() override;
  void OnDestroy() override;

  State* ActiveState() const { return stateInfo_ ? stateInfo_->State() : nullptr; }
  const std::optional<CurrentStateInfo>& StateInfo() const { return stateInfo_; }
  void SetStateInfo(std::optional<CurrentStateInfo> info) { stateInfo_ = std::move(info); }
  void SetBonusGameActive(bool bonusActive) { isBonusGame = bonusActive; }

  // Stops the current state and starts the next in list order (the first after the last).
  void BeginNextState() override;
  // Stops the current state and starts the first state that is a T; none when the list has
  // no T or the current state refuses to stop.
  // The first state of the list that is a T, or nullptr.
  template <typename T>
  T* FindState() const {
    for (State* state : gameStates)
      if (auto* found = dynamic_cast<T*>(state)) return found;
    return nullptr;
  }
  template <typename T>
  State* BeginState() {
    for (State* state : gameStates)
      if (dynamic_cast<T*>(state)) return BeginChosenState(state);
    LogStateNotFound(typeid(T));
    return nullptr;
  }
  // Asks the current state to stop and hides it when it agrees. Requires a current state.
  bool CompleteState();
  std::int32_t GetNextStateIndex() const;
  CurrentStateInfo GetNextState(std::int32_t stateIndex) const;
  // Forgets the current state without stopping it.
  void ResetStateInfo() { stateInfo_.reset(); }

protected:
  // The creation step's publication; the double-up manager publishes itself elsewhere.
  virtual void PublishInstance() { instance_ = this; }

private:
  State* BeginChosenState(State* chosen);
  void Announce() const;
  static void LogStateNotFound(const std::type_info& type);

  static inline StateManager* instance_ = nullptr;
  std::optional<CurrentStateInfo> stateInfo_;
};
