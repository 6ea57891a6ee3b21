#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SceneObject;

// An object template that is built by code: a named builder that makes the object's tree under a
// parent. Instantiate builds a fresh tree each time, so references between its parts always point
// inside the copy. Root is one tree built outside any scene (no lifecycle runs on it): it shows
// what a copy holds, for instance which components, without making one.
//
// Packaged content of type "prefab" names a registered builder by its path and loads as a Prefab.
class Prefab {
public:
  using Builder = std::function<SceneObject&(SceneObject& parent)>;

  Prefab(std::string name, Builder builder);
  ~Prefab();

  const std::string& Name() const { return name_; }
  // The copy's root, the last child of parent. Main thread only.
  SceneObject& Instantiate(SceneObject& parent) const;
  SceneObject& Root() const { return *root_; }

  // Builders by name; registering a name again replaces its builder.
  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  // A new prefab of the registered builder, or none.
  static std::shared_ptr<Prefab> Make(const std::string& name);
  static void ResetForTests();

private:
  std::string name_;
  Builder builder_;
  std::unique_ptr<SceneObject> holder_;
  SceneObject* root_ = nullptr;
};

}  // namespace engine
