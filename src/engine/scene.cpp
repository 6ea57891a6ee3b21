/*
 * Keeps a scene's root objects as owning pointers in order, and hands that ownership in and out.
 * An object changes place by Release followed by Adopt, here or on a parent; Adopt just clears the
 * parent, so the caller must then update the scene pointers of the subtree. Destruction first
 * tears down the roots, then deletes them.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/engine_impl.h"
#include "engine/scene_object.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { DestroyAll(); }

SceneObject& Scene::CreateObject(std::string name) {
  auto object = std::make_unique<SceneObject>(std::move(name));
  SceneObject& ref = *object;
  ref.scene_ = this;
  roots_.push_back(std::move(object));
  return ref;
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
  std::vector<SceneObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) roots.push_back(root.get());
  return roots;
}

SceneObject* Scene::Find(std::string_view name) const {
  for (const auto& root : roots_)
    if (SceneObject* found = root->FindInSubtree(name)) return found;
  return nullptr;
}

void Scene::Adopt(std::unique_ptr<SceneObject> root, int index) {
  root->parent_ = nullptr;
  const std::size_t size = roots_.size();
  // A negative or too large index means the end: with 3 roots, both -1 and 7 give 3.
  const std::size_t at = (index < 0 || static_cast<std::size_t>(index) > size) ? size : static_cast<std::size_t>(index);
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(at), std::move(root));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& root) {
  auto found = std::find_if(roots_.begin(), roots_.end(),
                            [&root](const std::unique_ptr<SceneObject>& owned) { return owned.get() == &root; });
  if (found == roots_.end()) return nullptr;
  std::unique_ptr<SceneObject> released = std::move(*found);
  roots_.erase(found);
  return released;
}

void Scene::DestroyAll() {
  // Goes by index and rereads the size, as a handler may add roots and make the vector reallocate.
  for (std::size_t i = 0; i < roots_.size(); ++i) Lifecycle::TearDown(*roots_[i]);
  // Objects created by OnDestroy handlers go with the rest.
  while (!roots_.empty()) {
    // The list is emptied before anything is deleted, so a root added by a destructor lands in
    // roots_ and goes in the next round.
    std::vector<std::unique_ptr<SceneObject>> doomed = std::move(roots_);
    roots_.clear();
    doomed.clear();
  }
  loaded_ = false;
}

}  // namespace engine
