#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/lifetime.h"
#include "engine/scene_object.h"

namespace engine {

// A component's reference to another component. A target inside the owner's subtree is also kept as
// a path of child names, so a copy made by Instantiate refers to the copy's own part, not the original's.
template <typename T>
class SubtreeRef {
public:
  SubtreeRef() = default;
  SubtreeRef(const SubtreeRef& other) : target_(other.path_ ? Weak<Component>() : other.target_), path_(other.path_) {
    resolve_ = path_.has_value();
  }
  SubtreeRef& operator=(const SubtreeRef&) = delete;

  void Set(const Component& owner, T* target) {
    target_ = target ? static_cast<Component*>(target)->Handle() : Weak<Component>();
    path_.reset();
    resolve_ = false;
    if (!target) return;
    std::string path;
    for (const SceneObject* o = &static_cast<Component*>(target)->Object(); o; o = o->Parent()) {
      if (o == &owner.Object()) {
        path_ = path;
        return;
      }
      path = path.empty() ? o->Name() : o->Name() + "/" + path;
    }
  }

  T* Get(const Component& owner) const {
    if (resolve_) {
      resolve_ = false;
      SceneObject* object = path_->empty() ? &owner.Object() : owner.Object().FindChild(*path_);
      T* found = object ? object->GetComponent<T>() : nullptr;
      target_ = found ? static_cast<Component*>(found)->Handle() : Weak<Component>();
    }
    return static_cast<T*>(target_.Get());
  }

private:
  mutable Weak<Component> target_;
  std::optional<std::string> path_;
  mutable bool resolve_ = false;
};

}  // namespace engine
