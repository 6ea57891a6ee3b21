/*
 * Queues scene loads and unloads and carries them out when the engine calls ProcessPending. Each
 * request shares its SceneOperation with the caller, so the flags set here are what a polling
 * caller or a waiting routine sees. A load finds the builder, drops the old scenes in Single mode,
 * runs the builder with callbacks held back, then wakes the roots and raises sceneLoaded. The
 * persistent scene is kept apart from scenes_, which is why loads and unloads pass it by.
 */
#include "engine/scene_manager.h"

#include <algorithm>
#include <exception>

#include "engine/engine.h"
#include "engine/engine_impl.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace engine {

void SceneOperation::Awaiter::await_suspend(Routine::Handle self) const {
  // The predicate holds its own share of the operation, so it can be tested even if the routine's
  // awaiter is gone.
  SuspendRoutine(self, WaitState{WaitState::Kind::Predicate, 0.0,
                                 [operation = operation] { return operation->isDone; }});
}

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  persistent_->loaded_ = true;
  // There is always an active scene, so objects can be made before any load.
  scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
  scenes_.back()->loaded_ = true;
  // A plain pointer to a scene owned elsewhere, so whoever removes a scene must point it at
  // another one first.
  active_ = scenes_.back().get();
}

SceneManager::~SceneManager() {
  // Scenes first, while the persistent scene is still there for their handlers.
  while (!scenes_.empty()) {
    // Taken out of the list before deletion, so handlers that search the loaded scenes do not meet
    // the one being destroyed.
    std::unique_ptr<Scene> scene = std::move(scenes_.back());
    scenes_.pop_back();
    scene.reset();
  }
  active_ = nullptr;
  persistent_.reset();
}

SceneManager& SceneManager::Instance() { return Engine::Instance().Scenes(); }

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
  const int index = IndexOf(name);
  if (index >= 0) {
    // Replaced in place, because the position in the list is the build index.
    builders_[static_cast<std::size_t>(index)].second = std::move(builder);
    return;
  }
  builders_.emplace_back(name, std::move(builder));
}

bool SceneManager::HasBuilder(const std::string& name) const { return IndexOf(name) >= 0; }

std::vector<std::string> SceneManager::BuilderNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

int SceneManager::IndexOf(const std::string& name) const {
  for (std::size_t i = 0; i < builders_.size(); ++i)
    if (builders_[i].first == name) return static_cast<int>(i);
  return -1;
}

// The name is not checked here. DoLoad looks it up, so a builder registered after this call but
// before the next step still counts.
std::shared_ptr<SceneOperation> SceneManager::Load(const std::string& name, LoadMode mode) {
  auto operation = std::make_shared<SceneOperation>();
  operation->sceneName = name;
  pending_.push_back(Request{name, mode, false, operation});
  return operation;
}

std::shared_ptr<SceneOperation> SceneManager::Unload(const std::string& name) {
  auto operation = std::make_shared<SceneOperation>();
  operation->sceneName = name;
  // The mode is a filler: DoUnload does not read it.
  pending_.push_back(Request{name, LoadMode::Additive, true, operation});
  return operation;
}

// Loading the same scene twice additively gives two of that name; the one loaded first is
// returned.
Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (const auto& scene : scenes_)
    if (scene->Name() == name) return scene.get();
  return nullptr;
}

Scene& SceneManager::ActiveScene() const { return *active_; }

bool SceneManager::SetActiveScene(const std::string& name) {
  Scene* scene = GetSceneByName(name);
  if (!scene) return false;
  active_ = scene;
  return true;
}

int SceneManager::SceneCount() const { return static_cast<int>(scenes_.size()); }

SceneObject* SceneManager::FindObject(std::string_view name) const {
  for (const auto& scene : scenes_)
    if (SceneObject* found = scene->Find(name); found && !found->IsDestroyed()) return found;
  SceneObject* found = persistent_->Find(name);
  return found && !found->IsDestroyed() ? found : nullptr;
}

void SceneManager::ProcessPending() {
  // Requests made while these run wait for the next frame.
  std::vector<Request> requests = std::move(pending_);
  // A moved-from vector has no guaranteed content, so it is cleared before callbacks can queue new
  // requests in it.
  pending_.clear();
  // Requests run in the order of the calls, so an additive load followed by an unload of the same
  // scene in one frame finds the scene.
  for (const Request& request : requests) {
    if (request.unload) DoUnload(request);
    else DoLoad(request);
  }
}

void SceneManager::DoLoad(const Request& request) {
  const int index = IndexOf(request.name);
  // Checked before any scene is dropped, so a mistyped name leaves everything loaded. The
  // operation is still marked done, or a routine waiting on it would hang.
  if (index < 0) {
    Log::Error("Scene '" + request.name + "' has no builder");
    request.operation->isDone = true;
    return;
  }
  if (request.mode == LoadMode::Single) {
    while (!scenes_.empty()) {
      std::unique_ptr<Scene> old = std::move(scenes_.back());
      scenes_.pop_back();
      // Copied because the event is raised after the scene, and the name inside it, have been
      // deleted.
      const std::string oldName = old->Name();
      active_ = persistent_.get();  // for handlers that make objects while the old scene goes
      old.reset();
      sceneUnloaded.Raise(oldName);
    }
  }
  auto scene = std::make_unique<Scene>(request.name, index);
  Scene& ref = *scene;
  scenes_.push_back(std::move(scene));
  // Set before the builder runs, so in Single mode the free CreateObject also puts its objects
  // into the new scene.
  if (request.mode == LoadMode::Single || !active_) active_ = &ref;

  // Callbacks wait until the builder has made the whole scene.
  ref.live_ = false;
  // A builder that throws does not end the load: the objects it has made so far stay and are woken
  // below.
  try {
    builders_[static_cast<std::size_t>(index)].second(ref);
  } catch (const std::exception& error) {
    Log::Exception("Building scene '" + request.name + "' failed: " + error.what());
  } catch (...) {
    Log::Exception("Building scene '" + request.name + "' failed");
  }
  ref.live_ = true;
  ref.loaded_ = true;
  // A snapshot: a component may move its object out of the scene (DontDestroyOnLoad) on creation.
  std::vector<Weak<SceneObject>> roots;
  roots.reserve(ref.roots_.size());
  for (const auto& root : ref.roots_) roots.push_back(root->Handle());
  // A root deleted by an earlier root's callback yields null here and is passed over.
  for (const Weak<SceneObject>& root : roots)
    if (SceneObject* object = root.Get()) Lifecycle::RefreshSubtree(*object);
  // An additive load leaves the level clock running.
  if (request.mode == LoadMode::Single) Time::MarkLevelLoaded();
  // The flags are set before the event, so its subscribers see a finished operation.
  request.operation->isDone = true;
  request.operation->succeeded = true;
  sceneLoaded.Raise(ref.Name(), ref.BuildIndex());
}

void SceneManager::DoUnload(const Request& request) {
  auto found = std::find_if(scenes_.begin(), scenes_.end(),
                            [&](const std::unique_ptr<Scene>& scene) { return scene->Name() == request.name; });
  // Refusing the last scene keeps scenes_ from becoming empty, which the call to front() below
  // relies on.
  if (found == scenes_.end() || scenes_.size() == 1) {
    Log::Warning("Scene '" + request.name + "' cannot be unloaded: " +
                 (found == scenes_.end() ? "it is not loaded" : "it is the only scene"));
    request.operation->isDone = true;
    return;
  }
  std::unique_ptr<Scene> scene = std::move(*found);
  scenes_.erase(found);
  // Falls back to the scene loaded earliest. This comes before the deletion, so objects made by
  // handlers of the dying scene go into one that stays.
  if (active_ == scene.get()) active_ = scenes_.front().get();
  scene.reset();
  request.operation->isDone = true;
  request.operation->succeeded = true;
  sceneUnloaded.Raise(request.name);
}

SceneObject& CreateObject(std::string name) {
  return SceneManager::Instance().ActiveScene().CreateObject(std::move(name));
}

}  // namespace engine
