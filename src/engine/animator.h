#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {

// The states, parameters and transitions an Animator runs. Data, shared by animators.
struct AnimatorController {
  enum class ParameterType { Bool, Int, Float, Trigger };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: non-zero is set
  };
  enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
  struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
  };
  struct Transition {
    std::string from;  // "" or "Any": from any state
    std::string to;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
  };
  // An animation event: at a time (seconds into the state) it calls the named function.
  struct EventKey {
    float time = 0;
    std::string function;
    std::string argument;
  };
  struct State {
    std::string name;
    float length = 0;  // seconds of its clip
    bool loop = false;
    float speed = 1;
    std::vector<EventKey> events;
  };

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;
  std::string defaultState;  // the first state when empty

  const State* FindState(const std::string& stateName) const;
};

// Receives the animation events of an animator on the same object.
class AnimationEventReceiver {
public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const std::string& function, const std::string& argument) = 0;
};

// Runs a controller on scaled game time, in the Update phase. Transitions are instant. A state that
// does not loop holds its last frame and raises stateCompleted once, so code waiting on an animation
// (IsInState / HasCompleted / the event) goes on in a headless run.
class Animator : public Component {
public:
  Animator() = default;
  Animator(const Animator& other);

  float speed = 1;
  // (function, argument) of every animation event, after the receivers on the object.
  Event<const std::string&, const std::string&> animationEvent;
  Event<const std::string&> stateCompleted;

  // Swapping the controller restarts in its default state with default parameters.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const;

  // Jumps to a state at a normalized time; an unknown name is logged and ignored.
  void Play(const std::string& state, float normalizedTime = 0);
  const std::string& CurrentState() const;
  bool IsInState(const std::string& state) const { return CurrentState() == state; }
  float NormalizedTime() const;
  float CurrentStateLength() const;
  // Length of a state's clip; 0 when unknown.
  float ClipLength(const std::string& state) const;
  // The current state does not loop and has reached its end.
  bool HasCompleted() const;
  // Advances by seconds of game time (Update calls it with the frame's delta).
  void Advance(float seconds);

  void OnEnable() override;
  void Update() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<Animator>(); }

private:
  struct Value {
    std::string name;
    AnimatorController::ParameterType type;
    float value;
  };
  Value* Find(const std::string& name, AnimatorController::ParameterType type);
  const Value* Find(const std::string& name) const;
  void Enter(const AnimatorController::State* state, float time);
  bool TryTransition();
  void FireEvents(float from, float to);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  const AnimatorController::State* state_ = nullptr;
  float time_ = 0;  // seconds into the state
  bool completedRaised_ = false;
  bool firedStart_ = false;  // events at the entry time have run
};

}  // namespace engine
