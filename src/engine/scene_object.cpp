/*
 * Builds and changes the object tree, in which a node is owned by its parent or, as a root, by its
 * scene, and itself owns its components and children. Moves share one order: detach from the
 * owner, adopt at the new place, set the scene for the whole subtree, then refresh the active
 * state, which may run callbacks and so comes last. Destroy just marks and queues an object;
 * DestroyNow does the deletion. Instantiate copies a tree without callbacks and then places it by
 * the same steps.
 */
#include "engine/scene_object.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/engine_impl.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"

namespace engine {
namespace {

// Turns a negative or too large index into the end position: with 3 siblings, -1 and 5 both become
// 3.
int ClampIndex(int index, std::size_t size) {
  if (index < 0 || static_cast<std::size_t>(index) > size) return static_cast<int>(size);
  return index;
}

// Returns end() when the object is not in the list. Callers that dereference the result rely on
// parent_ and scene_ naming the real owner.
std::vector<std::unique_ptr<SceneObject>>::iterator FindOwned(
    std::vector<std::unique_ptr<SceneObject>>& list, const SceneObject* object) {
  return std::find_if(list.begin(), list.end(),
                      [object](const std::unique_ptr<SceneObject>& owned) { return owned.get() == object; });
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // Components before children, as they may refer to their children.
  components_.clear();
  children_.clear();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Just the object's own wish. Whether it is active in the hierarchy also depends on its
  // ancestors and is worked out by the refresh.
  activeSelf_ = active;
  PropagateActive();
}

void SceneObject::PropagateActive() { Lifecycle::RefreshSubtree(*this); }

SceneObject& SceneObject::AddChild(std::string name, int siblingIndex) {
  auto child = std::make_unique<SceneObject>(std::move(name));
  SceneObject& ref = *child;
  child->scene_ = scene_;
  AdoptChild(std::move(child), siblingIndex);
  // Copied from the parent without a refresh: the new object has no components yet, so there are
  // no callbacks to run.
  ref.activeInHierarchy_ = activeInHierarchy_;
  return ref;
}

// Sets the parent and nothing else; scene pointers and active state of the subtree are left to the
// caller.
void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, int siblingIndex) {
  child->parent_ = this;
  const int index = ClampIndex(siblingIndex, children_.size());
  children_.insert(children_.begin() + index, std::move(child));
}

// Hands the object's ownership to the caller, so dropping the result deletes the whole subtree.
// Null means that it had no owner.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto found = FindOwned(siblings, this);
    std::unique_ptr<SceneObject> self = std::move(*found);
    siblings.erase(found);
    parent_ = nullptr;
    return self;
  }
  if (scene_) return scene_->Release(*this);
  return nullptr;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* newParent, int siblingIndex) {
  // Walks up from the new parent. Meeting this object on the way, or at once when it is its own
  // new parent, would close a loop that owns itself.
  for (const SceneObject* step = newParent; step; step = step->parent_) {
    if (step == this) {
      Log::Error("SetParent: '" + name_ + "' cannot move under its own subtree");
      return;
    }
  }
  if (!parent_ && !scene_) {
    Log::Error("SetParent: '" + name_ + "' is not in a scene and has no parent");
    return;
  }
  // Without a new parent the object becomes a root of the scene it is already in.
  Scene* targetScene = newParent ? newParent->scene_ : scene_;
  std::unique_ptr<SceneObject> self = DetachFromOwner();
  if (newParent) {
    newParent->AdoptChild(std::move(self), siblingIndex);
  } else {
    targetScene->Adopt(std::move(self), siblingIndex);
  }
  SetSceneRecursive(targetScene);
  PropagateActive();
}

int SceneObject::SiblingIndex() const {
  if (parent_) return static_cast<int>(FindOwned(parent_->children_, this) - parent_->children_.begin());
  if (scene_) {
    auto& roots = scene_->roots_;
    return static_cast<int>(FindOwned(roots, this) - roots.begin());
  }
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<std::unique_ptr<SceneObject>>* list = nullptr;
  if (parent_) list = &parent_->children_;
  else if (scene_) list = &scene_->roots_;
  if (!list) return;
  auto found = FindOwned(*list, this);
  std::unique_ptr<SceneObject> self = std::move(*found);
  list->erase(found);
  // The index counts without the object itself: in A, B, C, moving A to 1 first leaves B, C and
  // then gives B, A, C. Parent and scene stay the same, so no refresh is needed.
  const int target = ClampIndex(index, list->size());
  list->insert(list->begin() + target, std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(-1); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty steps are skipped, so "/a//b" means the same as "a/b", while an empty path or "/"
    // finds nothing.
    if (step.empty()) continue;
    const SceneObject* next = nullptr;
    for (const auto& child : current->children_) {
      // The first child of that name is taken for good. If a later sibling of the same name holds
      // the rest of the path, it is not tried.
      if (child->name_ == step) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return current == this ? nullptr : const_cast<SceneObject*>(current);
}

// Tests the object itself before its children, so of several matches the one met first from the
// top is returned.
SceneObject* SceneObject::FindInSubtree(std::string_view name) {
  if (name_ == name) return this;
  for (auto& child : children_)
    if (SceneObject* found = child->FindInSubtree(name)) return found;
  return nullptr;
}

std::string SceneObject::Path() const {
  std::string path = name_;
  // Climbs to the root and puts each name in front, giving for example "Panel/Hidden". The scene
  // is not part of the path.
  for (const SceneObject* step = parent_; step; step = step->parent_) path = step->name_ + "/" + path;
  return path;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.object_ = this;
  components_.push_back(std::move(component));
  // Comes last because it may run callbacks, which need the component to have its object and its
  // place in the list.
  Lifecycle::Refresh(ref);
}

void SceneObject::RemoveComponent(const Component& component) {
  const auto found = std::find_if(components_.begin(), components_.end(),
                                  [&component](const auto& each) { return each.get() == &component; });
  if (found == components_.end()) return;
  // Out of the list before it is deleted, so its destructor sees the object without it.
  std::unique_ptr<Component> removed = std::move(*found);
  components_.erase(found);
}

void SceneObject::Destroy() {
  if (destroyPending_) return;
  if (!parent_ && !scene_) {
    Log::Warning("Destroy: '" + name_ + "' is not in a scene; its owner deletes it");
    return;
  }
  destroyPending_ = true;
  // Queued as a handle, since the object may be deleted along with its parent before its own turn
  // comes.
  EngineImpl().pendingDestroy.push_back(Handle());
}

void SceneObject::DestroyNow() {
  // Runs while the object is still attached, so its handlers can still reach its parent and scene.
  Lifecycle::TearDown(*this);
  std::unique_ptr<SceneObject> self = DetachFromOwner();
  // self goes out of scope here: the subtree is deleted.
}

void SceneObject::DontDestroyOnLoad() {
  // Scenes hold whole roots, so calling this on a child moves everything its root contains.
  SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  if (!root->scene_) {
    Log::Warning("DontDestroyOnLoad: '" + name_ + "' is not in a scene");
    return;
  }
  Scene& persistent = EngineImpl().scenes->PersistentScene();
  if (root->scene_ == &persistent) return;
  std::unique_ptr<SceneObject> owned = root->DetachFromOwner();
  persistent.Adopt(std::move(owned), -1);
  root->SetSceneRecursive(&persistent);
  root->PropagateActive();
}

SceneObject& Instantiate(const SceneObject& templateObject, SceneObject* parent) {
  std::unique_ptr<SceneObject> copy = SceneObject::CopyTree(templateObject);
  // Just the top object is renamed; the objects below keep their names.
  copy->name_ += "(Clone)";
  SceneObject& ref = *copy;
  Scene* scene = parent ? parent->scene_ : &SceneManager::Instance().ActiveScene();
  if (parent) {
    parent->AdoptChild(std::move(copy), -1);
  } else {
    scene->Adopt(std::move(copy), -1);
  }
  ref.SetSceneRecursive(scene);
  // The first point at which the copy's callbacks can run, with the tree complete and in its
  // scene.
  ref.PropagateActive();
  return ref;
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(const SceneObject& source) {
  auto copy = std::make_unique<SceneObject>(source.name_);
  copy->activeSelf_ = source.activeSelf_;
  // A provisional value that leaves the ancestors out; the refresh in Instantiate settles it.
  copy->activeInHierarchy_ = source.activeSelf_;
  for (const auto& component : source.components_) {
    std::unique_ptr<Component> cloned = component->Clone();
    // A component whose Clone returns null is left out of the copy.
    if (!cloned) continue;
    // Linked by hand, as AttachComponent would refresh the component while the copy is still half
    // built.
    cloned->object_ = copy.get();
    copy->components_.push_back(std::move(cloned));
  }
  for (const auto& child : source.children_) copy->AdoptChild(CopyTree(*child), -1);
  return copy;
}

}  // namespace engine
