#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/content.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/task.h"

// A packaged-content reference, by asset identifier, to an object template (a prefab) that is
// used for its component of class T.
template <typename T>
class ComponentReference {
public:
  ComponentReference() = default;
  explicit ComponentReference(std::string assetGuid) : assetGuid_(std::move(assetGuid)) {}

  const std::string& AssetGUID() const { return assetGuid_; }
  bool RuntimeKeyIsValid() const { return !assetGuid_.empty(); }

  // True when the catalogue has a location for the identifier.
  engine::Task<bool> IsAddressable() const {
    return engine::Task<bool>::FromResult(RuntimeKeyIsValid() && engine::Content::Locate(assetGuid_) != nullptr);
  }
  // Loads the template; its result is the Prefab (read the component with ComponentOf).
  engine::LoadHandle LoadAssetAsync() const { return engine::Content::LoadAsync(assetGuid_); }

  // The loaded template's component of class T, or none.
  static T* ComponentOf(const engine::LoadHandle& handle) {
    const auto prefab = handle.As<engine::Prefab>();
    return prefab ? prefab->Root().template GetComponent<T>() : nullptr;
  }

private:
  std::string assetGuid_;
};

class Dialog;

// A reference to a dialog template. Equal when both name the same asset identifier.
class ComponentReferenceDialog : public ComponentReference<Dialog> {
public:
  using ComponentReference<Dialog>::ComponentReference;
  bool operator==(const ComponentReferenceDialog& other) const {
    return RuntimeKeyIsValid() && other.RuntimeKeyIsValid() && AssetGUID() == other.AssetGUID();
  }
};

template <>
struct std::hash<ComponentReferenceDialog> {
  std::size_t operator()(const ComponentReferenceDialog& reference) const {
    return std::hash<std::string>{}(reference.AssetGUID());
  }
};
