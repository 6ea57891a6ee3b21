#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/lifetime.h"

namespace engine {

class Component;
class RectTransform;
class Scene;
class Lifecycle;

// A node of a scene: name, active flag, ordered children and components.
// Children and components are owned by their object; the root objects by their Scene.
// Destroy is deferred to the end of the frame; until then the object is still reachable.
class SceneObject {
public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable/OnDisable on the components whose active-in-hierarchy state changes.
  void SetActive(bool active);

  // Creates a child at the end of the children list (or at siblingIndex).
  SceneObject& AddChild(std::string name, int siblingIndex = -1);
  // Moves this object under newParent (nullptr: a root of its scene), keeping it alive.
  // An object that is not in a scene (a template you own) cannot be moved.
  void SetParent(SceneObject* newParent, int siblingIndex = -1);
  SceneObject* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(static_cast<size_t>(index)); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // "A/B/C": a path of child names below this object; nullptr when any step is missing.
  SceneObject* FindChild(std::string_view path) const;
  // Depth-first search of the subtree (this object included), inactive objects included.
  SceneObject* FindInSubtree(std::string_view name);
  // Names from the scene root down to this object, joined by "/".
  std::string Path() const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
  }
  // The first component that is a T (a subclass counts).
  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
  }
  // This object and its descendants, in depth-first order.
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent_)
      if (auto* found = object->GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }

  // The RectTransform component, when this is a UI object (defined with RectTransform).
  RectTransform* Rect() const;

  Scene* GetScene() const { return scene_; }
  // Marks the object for destruction at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return destroyPending_; }
  // Survives single scene loads: its root object moves to the engine's persistent scene.
  void DontDestroyOnLoad();

  // Weak handle: null once the object is gone.
  Weak<SceneObject> Handle() { return Weak<SceneObject>(this, lifetime_.Token()); }

private:
  friend class Scene;
  friend class SceneManager;
  friend class Engine;
  friend class Component;
  friend SceneObject& Instantiate(const SceneObject&, SceneObject*);
  friend class Lifecycle;
  void AttachComponent(std::unique_ptr<Component> component);
  // Deletes the component (already torn down).
  void RemoveComponent(const Component& component);
  // Recomputes activeInHierarchy_ below this object and runs the enable transitions.
  void PropagateActive();
  void SetSceneRecursive(Scene* scene);
  void MarkDestroyed();
  std::unique_ptr<SceneObject> DetachFromOwner();
  void AdoptChild(std::unique_ptr<SceneObject> child, int siblingIndex);
  static std::unique_ptr<SceneObject> CopyTree(const SceneObject& source);
  // Takes this object out of its parent or scene and deletes it (end of frame).
  void DestroyNow();
  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
  }

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Lifetime lifetime_;
};

// Copies a subtree (components are copied through Component::Clone) under parent, or as a root
// of the active scene when parent is nullptr. The copy is named after the template with
// "(Clone)" appended; its components run Awake and OnEnable at once.
SceneObject& Instantiate(const SceneObject& templateObject, SceneObject* parent = nullptr);

}  // namespace engine
