/*
 * Builds object trees from builder functions kept by name in one process-wide table. Make copies
 * the builder into the new prefab, so replacing or clearing a registration later leaves existing
 * prefabs as they were.
 */
#include "engine/prefab.h"

#include <map>

#include "engine/scene_object.h"

namespace engine {
namespace {

std::map<std::string, Prefab::Builder>& Builders() {
  static std::map<std::string, Prefab::Builder> builders;
  return builders;
}

}  // namespace

Prefab::Prefab(std::string name, Builder builder)
    : name_(std::move(name)), builder_(std::move(builder)), holder_(std::make_unique<SceneObject>("PrefabHolder")) {
  // The builder runs once here, under the private holder, so root_ stays valid for as long as the
  // prefab does.
  root_ = &builder_(*holder_);
}

Prefab::~Prefab() = default;

SceneObject& Prefab::Instantiate(SceneObject& parent) const { return builder_(parent); }

void Prefab::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool Prefab::IsRegistered(const std::string& name) { return Builders().contains(name); }

std::shared_ptr<Prefab> Prefab::Make(const std::string& name) {
  const auto found = Builders().find(name);
  if (found == Builders().end()) return nullptr;
  return std::make_shared<Prefab>(name, found->second);
}

void Prefab::ResetForTests() { Builders().clear(); }

}  // namespace engine
