#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: its root objects, in order. Owned by the SceneManager.
class Scene {
public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  // Registration index of the scene's builder; -1 for the persistent scene.
  int BuildIndex() const { return buildIndex_; }
  bool IsLoaded() const { return loaded_; }

  // A new root object at the end of the roots. While the builder runs, callbacks wait
  // until the whole scene is built; afterwards Awake and OnEnable run at once.
  SceneObject& CreateObject(std::string name);
  int RootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<SceneObject*> GetRootObjects() const;
  // Depth-first over the roots and their subtrees, inactive objects included.
  SceneObject* Find(std::string_view name) const;

private:
  friend class SceneObject;
  friend class SceneManager;
  friend class Engine;
  friend class Lifecycle;
  friend SceneObject& Instantiate(const SceneObject&, SceneObject*);
  void Adopt(std::unique_ptr<SceneObject> root, int index);
  std::unique_ptr<SceneObject> Release(SceneObject& root);
  // OnDisable / OnDestroy of everything, then deletes the objects.
  void DestroyAll();

  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  bool live_ = true;  // false while the builder runs: callbacks are held back
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
