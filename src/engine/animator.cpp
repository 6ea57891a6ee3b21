/*
 * Plays a controller's states over time, firing their events and following their transitions.
 * Update passes the frame's time to Advance, which takes open transitions, moves the clock, fires
 * the event keys it passed, reports completion and then tries transitions again. State changes go
 * through Enter, which resets the clock and the once-only flags. The current state is a raw
 * pointer into the controller, which the shared pointer keeps alive.
 */
#include "engine/animator.h"

#include <cmath>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace engine {

using Type = AnimatorController::ParameterType;

const AnimatorController::State* AnimatorController::FindState(const std::string& stateName) const {
  for (const auto& state : states)
    if (state.name == stateName) return &state;
  return nullptr;
}

Animator::Animator(const Animator& other) : Component(other), speed(other.speed) {
  // The copy starts afresh: current state, parameter values and event subscribers are not carried
  // over.
  SetController(other.controller_);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  // Cleared because it points into the controller just released; it also leaves no state when the
  // new controller is null.
  state_ = nullptr;
  if (!controller_) return;
  for (const auto& p : controller_->parameters) values_.push_back({p.name, p.type, p.defaultValue});
  const auto* first = controller_->FindState(controller_->defaultState);
  // Covers a default name that matches no state as well as an empty one.
  if (!first && !controller_->states.empty()) first = &controller_->states.front();
  Enter(first, 0);
}

// For the setters: an unknown name is logged and dropped, while a wrong type is logged but the
// value is still written.
Animator::Value* Animator::Find(const std::string& name, Type type) {
  for (auto& v : values_)
    if (v.name == name) {
      if (v.type != type) Log::Warning("Animator parameter " + name + " has another type");
      return &v;
    }
  Log::Warning("Animator has no parameter " + name);
  return nullptr;
}

// For reads: a missing name is silent, and the getters turn it into false or 0.
const Animator::Value* Animator::Find(const std::string& name) const {
  for (const auto& v : values_)
    if (v.name == name) return &v;
  return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (auto* v = Find(name, Type::Bool)) v->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
  const auto* v = Find(name);
  return v && v->value != 0;
}
void Animator::SetInteger(const std::string& name, int value) {
  // All parameter types share one float field, so integers are exact only up to 2^24.
  if (auto* v = Find(name, Type::Int)) v->value = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
  const auto* v = Find(name);
  return v ? static_cast<int>(v->value) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (auto* v = Find(name, Type::Float)) v->value = value;
}
float Animator::GetFloat(const std::string& name) const {
  const auto* v = Find(name);
  return v ? v->value : 0;
}
void Animator::SetTrigger(const std::string& name) {
  if (auto* v = Find(name, Type::Trigger)) v->value = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  if (auto* v = Find(name, Type::Trigger)) v->value = 0;
}
bool Animator::HasParameter(const std::string& name) const { return Find(name) != nullptr; }

void Animator::Play(const std::string& state, float normalizedTime) {
  const auto* target = controller_ ? controller_->FindState(state) : nullptr;
  if (!target) {
    Log::Warning("Animator state " + state + " not found");
    return;
  }
  // Restarts the state even when it is already current, so its completion can be raised again.
  Enter(target, normalizedTime * target->length);
}

const std::string& Animator::CurrentState() const {
  // Static, so the returned reference stays valid when there is no state.
  static const std::string none;
  return state_ ? state_->name : none;
}

float Animator::NormalizedTime() const {
  // A state without length counts as finished, which also avoids dividing by zero.
  if (!state_ || state_->length <= 0) return state_ ? 1.0f : 0.0f;
  return time_ / state_->length;
}

float Animator::CurrentStateLength() const { return state_ ? state_->length : 0; }

float Animator::ClipLength(const std::string& state) const {
  const auto* s = controller_ ? controller_->FindState(state) : nullptr;
  return s ? s->length : 0;
}

bool Animator::HasCompleted() const { return state_ && !state_->loop && time_ >= state_->length; }

void Animator::Enter(const AnimatorController::State* state, float time) {
  state_ = state;
  time_ = time;
  completedRaised_ = false;
  firedStart_ = false;
}

void Animator::OnEnable() {
  // Enabling restarts the current state from its beginning and leaves the parameters as they were.
  if (controller_ && state_) Enter(state_, 0);
}

void Animator::Update() { Advance(Time::DeltaTime()); }

// Fires keys after from and up to and including to, so adjoining steps neither miss nor repeat
// one: a key at 0.5 fires in 0.4 to 0.5, not in 0.5 to 0.6. A key exactly at the entry time would
// fall outside that range and is let in once through firedStart_.
void Animator::FireEvents(float from, float to) {
  if (!state_) return;
  const AnimatorController::State* state = state_;
  for (const auto& key : state->events) {
    const bool atStart = !firedStart_ && key.time == from;
    if (!atStart && !(key.time > from && key.time <= to)) continue;
    // Receivers on the object first, then subscribers.
    for (auto* receiver : Object().GetComponents<AnimationEventReceiver>())
      receiver->OnAnimationEvent(key.function, key.argument);
    animationEvent.Raise(key.function, key.argument);
    if (state_ != state) return;  // a receiver changed the state
  }
  // Set after the loop, so that several keys at the entry time all fire.
  firedStart_ = true;
}

bool Animator::TryTransition() {
  if (!controller_ || !state_) return false;
  // List order is priority: the first transition that passes and has a known target is taken.
  for (const auto& t : controller_->transitions) {
    if (!t.from.empty() && t.from != "Any" && t.from != state_->name) continue;
    if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
    // With neither an exit time nor a condition, nothing would ever hold it back, so it is not
    // taken.
    if (!t.hasExitTime && t.conditions.empty()) continue;
    bool pass = true;
    for (const auto& c : t.conditions) {
      const Value* v = Find(c.parameter);
      // A missing parameter reads as 0, which fails If and passes IfNot.
      const float value = v ? v->value : 0;
      switch (c.mode) {
        case AnimatorController::ConditionMode::If: pass = value != 0; break;
        case AnimatorController::ConditionMode::IfNot: pass = value == 0; break;
        case AnimatorController::ConditionMode::Greater: pass = value > c.threshold; break;
        case AnimatorController::ConditionMode::Less: pass = value < c.threshold; break;
        case AnimatorController::ConditionMode::Equals: pass = value == c.threshold; break;
        case AnimatorController::ConditionMode::NotEqual: pass = value != c.threshold; break;
      }
      // All conditions must hold, so the first failure settles it.
      if (!pass) break;
    }
    if (!pass) continue;
    const auto* target = controller_->FindState(t.to);
    if (!target) continue;
    // Triggers are used up only here, once the target is known; until then they stay set for a
    // later frame.
    for (const auto& c : t.conditions)
      for (auto& v : values_)
        if (v.name == c.parameter && v.type == Type::Trigger) v.value = 0;
    Enter(target, 0);
    return true;
  }
  return false;
}

void Animator::Advance(float seconds) {
  if (!state_) return;
  // Transitions whose conditions already hold are taken before time moves.
  for (int guard = 0; guard < 8 && TryTransition(); ++guard) {
  }
  // Computed after the transitions, so the speed is that of the state just entered.
  const float step = seconds * speed * state_->speed;
  if (step <= 0) return;
  float to = time_ + step;
  // A loop without length takes the other branch, as subtracting 0 would never end the while.
  if (state_->loop && state_->length > 0) {
    // Each pass is played to its end before wrapping. With length 1, a step from 0.9 to 1.2 fires
    // the keys up to 1.0, then those from 0 to 0.2, including one at 0.
    while (to >= state_->length) {
      FireEvents(time_, state_->length);
      to -= state_->length;
      time_ = 0;
      firedStart_ = false;
    }
    FireEvents(time_, to);
    time_ = to;
  } else {
    // Holds the clock at the end, where HasCompleted becomes true.
    to = std::min(to, std::max(state_->length, 0.0f));
    FireEvents(time_, to);
    time_ = to;
  }
  if (HasCompleted() && !completedRaised_) {
    // Set before raising, because a handler that calls Play clears it again through Enter.
    completedRaised_ = true;
    stateCompleted.Raise(state_->name);
  }
  // A state that has just reached its exit time can leave in the same frame. The limit of 8 stops
  // a ring of open transitions from hanging it.
  for (int guard = 0; guard < 8 && TryTransition(); ++guard) {
  }
}

}  // namespace engine
