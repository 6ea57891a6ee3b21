#pragma once

#include <string>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/component.h"

// Base of every sound controller. A controller registers itself under its exact class when it is
// created; code never keeps one, it asks Get for the kind it needs at the moment of playing.
// A controller class derives from AudioControllerOf<Self, Base> so the registry can tell
// related classes from unrelated ones. Main thread only.
class AudioController : public engine::Component {
public:
  // The controller whose class is exactly T, else the first registered one that is a T, else
  // none (logged). Callers play nothing on none.
  template <typename T>
  static T* Get();
  // As Get, without logging a missing controller.
  template <typename T>
  static T* Find();

  // Registration: an existing controller of this class, a base or a derived class is switched
  // off and leaves the registry.
  void Awake() override;
  void OnDestroy() override;

  // True when other is an instance of this controller's own class (or derived from it).
  virtual bool IsKindOf(const AudioController& other) const = 0;

  static void ResetRegistry() { Registry().clear(); }

protected:
  static std::string TypeName(const std::type_info& type);

private:
  using Entry = std::pair<std::type_index, AudioController*>;
  static std::vector<Entry>& Registry();
  static void LogMissing(const std::type_info& type);
  static void LogBaseRequest();
};

template <typename Self, typename Base = AudioController>
class AudioControllerOf : public Base {
public:
  bool IsKindOf(const AudioController& other) const override {
    return dynamic_cast<const Self*>(&other) != nullptr;
  }
};

template <typename T>
T* AudioController::Find() {
  for (const auto& [type, controller] : Registry())
    if (type == std::type_index(typeid(T))) return static_cast<T*>(controller);
  for (const auto& [type, controller] : Registry())
    if (auto* match = dynamic_cast<T*>(controller)) return match;
  return nullptr;
}

template <typename T>
T* AudioController::Get() {
  if constexpr (std::is_same_v<T, AudioController>) {
    LogBaseRequest();
    return nullptr;
  } else {
    T* const found = Find<T>();
    if (!found) LogMissing(typeid(T));
    return found;
  }
}
