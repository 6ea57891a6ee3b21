#pragma once

#include <deque>

#include "engine/component.h"
#include "engine/lifetime.h"
#include "engine/log.h"
#include "engine/scene_object.h"

// Recycles copies of one display template. The pool does not own the copies: they live in the
// scene, and a copy destroyed elsewhere is skipped rather than handed out again. Main thread only.
template <typename T>
class ObjectPool {
public:
  // Makes initialCount copies of the template (no parent, left active) and queues them.
  ObjectPool(T* templateObject, engine::SceneObject* parent, int initialCount)
      : template_(Track(templateObject)), poolParent_(parent ? parent->Handle() : engine::Weak<engine::SceneObject>()) {
    for (int i = 0; i < initialCount; ++i)
      if (T* copy = MakeCopy()) pool_.push_back(Track(copy));
  }

  // The oldest queued copy as it was parked (inactive, under the pool parent), or a new active
  // copy without a parent when the pool is empty. Null when neither exists.
  T* Get() {
    while (!pool_.empty()) {
      T* copy = Resolve(pool_.front());
      pool_.pop_front();
      if (copy) return copy;
    }
    return MakeCopy();
  }

  // Parks the copy under the pool parent, inactive.
  void Return(T* copy) {
    if (!copy) return;
    engine::SceneObject& object = static_cast<engine::Component*>(copy)->Object();
    object.SetParent(poolParent_.Get());
    object.SetActive(false);
    pool_.push_back(Track(copy));
  }

  int Count() const { return static_cast<int>(pool_.size()); }

private:
  static engine::Weak<engine::Component> Track(T* item) {
    return item ? static_cast<engine::Component*>(item)->Handle() : engine::Weak<engine::Component>();
  }
  static T* Resolve(const engine::Weak<engine::Component>& handle) {
    return static_cast<T*>(handle.Get());
  }
  T* MakeCopy() const {
    T* source = Resolve(template_);
    if (!source) {
      engine::Log::Error("ObjectPool: the template is gone");
      return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(static_cast<engine::Component*>(source)->Object());
    // The template may itself be parked (inactive); a fresh copy is always handed out active.
    copy.SetActive(true);
    return copy.GetComponent<T>();
  }

  std::deque<engine::Weak<engine::Component>> pool_;
  engine::Weak<engine::Component> template_;
  engine::Weak<engine::SceneObject> poolParent_;
};
