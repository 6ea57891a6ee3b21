#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"

namespace engine {

class Scene;
class SceneObject;

enum class LoadMode { Single, Additive };

// The progress of a scene load or unload; `isDone` turns true in the frame that finishes it.
// A routine may `co_await *operation`.
struct SceneOperation : std::enable_shared_from_this<SceneOperation> {
  bool isDone = false;
  bool succeeded = false;
  std::string sceneName;

  // The awaiter shares the operation, so it stays valid however the routine holds it.
  struct Awaiter {
    std::shared_ptr<const SceneOperation> operation;
    bool await_ready() const noexcept { return operation->isDone; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{shared_from_this()}; }
};

// Scenes built by registered builders. Loads and unloads complete in a later frame
// (the next Engine::Step), never inside the call. Main thread only.
class SceneManager {
public:
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The shortcut to Engine::Instance().Scenes().
  static SceneManager& Instance();

  // The builder's registration order is the scene's build index. Registering a name again
  // replaces its builder and keeps its index.
  void RegisterBuilder(const std::string& name, Builder builder);
  bool HasBuilder(const std::string& name) const;
  // The names with a builder, in registration order.
  std::vector<std::string> BuilderNames() const;

  // Single unloads every other scene except the persistent one and makes the new scene active;
  // Additive keeps them and leaves the active scene alone. An unknown name is logged and
  // its operation finishes unsucceeded.
  std::shared_ptr<SceneOperation> Load(const std::string& name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneOperation> Unload(const std::string& name);

  Scene* GetSceneByName(const std::string& name) const;
  Scene& ActiveScene() const;
  bool SetActiveScene(const std::string& name);
  int SceneCount() const;  // loaded scenes, the persistent one not counted
  Scene& PersistentScene() const { return *persistent_; }
  // The first object of that name in the loaded scenes (load order, then the persistent scene),
  // inactive ones included; none when there is none.
  SceneObject* FindObject(std::string_view name) const;

  // (scene name, build index), raised once the scene's objects have all run Awake.
  Event<const std::string&, int> sceneLoaded;
  Event<const std::string&> sceneUnloaded;

  // Used by the engine only.
  void ProcessPending();

private:
  struct Request {
    std::string name;
    LoadMode mode;
    bool unload;
    std::shared_ptr<SceneOperation> operation;
  };
  void DoLoad(const Request& request);
  void DoUnload(const Request& request);
  int IndexOf(const std::string& name) const;

  std::vector<std::pair<std::string, Builder>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded scenes in load order
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<Request> pending_;
};

// A new root object in the active scene.
SceneObject& CreateObject(std::string name);

}  // namespace engine
