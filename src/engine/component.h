#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/lifetime.h"
#include "engine/routine.h"

namespace engine {

class SceneObject;
class RectTransform;
class Lifecycle;

// Behaviour attached to a SceneObject. Callback order: Awake then OnEnable when created
// (if active), every Awake of a loaded scene before any Start, Start before the first Update.
// An exception thrown from a callback is caught by the frame loop and logged.
class Component {
public:
  Component();
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *object_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Removes this component from its object at the end of the frame (OnDisable when enabled,
  // its routines stopped, OnDestroy); the object and its other components stay.
  void Destroy();
  bool IsDestroyed() const { return destroyPending_; }

  template <typename T>
  T* GetComponent() const;

  // Starts a routine owned by this component; it runs at once up to its first wait.
  // It stops when the component is disabled or destroyed. On a component that is not
  // active and enabled nothing starts (an error is logged) and the handle is empty.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();

  // Timed calls on scaled game time, run in the routine phase; cancelled with the
  // component's routines. A repeat interval must be positive.
  void Invoke(std::string name, float delaySeconds, std::function<void()> action);
  void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                       std::function<void()> action);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  Weak<Component> Handle() { return Weak<Component>(this, lifetime_.Token()); }

  // Instantiate copies a component through Clone; nullptr means it is not copied.
  // The copy keeps the enabled flag of the original.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // RectTransform answers itself, so SceneObject::Rect finds it without knowing UI types.
  virtual RectTransform* AsRectTransform() { return nullptr; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

protected:
  // A copy is a fresh, unattached component with the original's enabled flag, so a
  // subclass can write Clone as CloneAs<MyComponent>().
  Component(const Component& other);
  template <typename T>
  std::unique_ptr<Component> CloneAs() const {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }

private:
  friend class SceneObject;
  friend class Engine;
  friend class Lifecycle;
  SceneObject* object_ = nullptr;
  std::size_t registryIndex_ = 0;  // slot in the engine's update list, once awoken
  bool ownsRoutines_ = false;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool destroyPending_ = false;
  Lifetime lifetime_;
};

}  // namespace engine

#include "engine/scene_object.h"

template <typename T>
T* engine::Component::GetComponent() const {
  return object_->GetComponent<T>();
}
