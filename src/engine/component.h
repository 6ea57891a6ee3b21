#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/lifetime.h"
#include "engine/routine.h"

namespace engine {

class SceneObject;

// Behaviour attached to a SceneObject. Callback order: Awake then OnEnable when created
// (if active), every Awake of a loaded scene before any Start, Start before the first Update.
// An exception thrown from a callback is caught by the frame loop and logged.
class Component {
public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *object_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // Starts a routine owned by this component; it runs at once up to its first wait.
  // It stops when the component is disabled or destroyed.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();

  // Timed calls on game time; cancelled with the component's routines.
  void Invoke(std::string name, float delaySeconds, std::function<void()> action);
  void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                       std::function<void()> action);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  Weak<Component> Handle() { return Weak<Component>(this, lifetime_.Token()); }

  // Instantiate copies a component through Clone; nullptr means it is not copied.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

private:
  friend class SceneObject;
  friend class Engine;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  Lifetime lifetime_;
};

}  // namespace engine

#include "engine/scene_object.h"

template <typename T>
T* engine::Component::GetComponent() const {
  return object_->GetComponent<T>();
}
