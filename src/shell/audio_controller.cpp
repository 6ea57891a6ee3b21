#include "shell/audio_controller.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/type_name.h"

std::vector<AudioController::Entry>& AudioController::Registry() {
  static std::vector<Entry> registry;
  return registry;
}

std::string AudioController::TypeName(const std::type_info& type) { return engine::TypeName(type); }

void AudioController::LogMissing(const std::type_info& type) {
  engine::Log::Error(fmt::format("No audio of type {0}", TypeName(type)));
}

void AudioController::LogBaseRequest() {
  engine::Log::Error(
      "Cannot get audio of type AudioController, T must derive from AudioController.");
}

void AudioController::Awake() {
  auto& registry = Registry();
  // Collect first: destroying an existing controller edits the registry.
  std::vector<AudioController*> related;
  for (const auto& [type, existing] : registry)
    if (existing != this && (IsKindOf(*existing) || existing->IsKindOf(*this)))
      related.push_back(existing);
  for (AudioController* existing : related) {
    engine::Log::Error(fmt::format(
        "Cannot Have two instances of the same poolable audio which are either the same or have "
        "the same concrete type. type: {0}, existing type {1}. Destroying existing",
        TypeName(typeid(*this)), TypeName(typeid(*existing))));
    std::erase_if(registry, [existing](const Entry& entry) { return entry.second == existing; });
    // Only the controller goes; whatever else shares its object stays.
    existing->Destroy();
  }
  const std::type_index own(typeid(*this));
  std::erase_if(registry, [&own](const Entry& entry) { return entry.first == own; });
  registry.emplace_back(own, this);
}

void AudioController::OnDestroy() {
  // A newcomer that replaced this controller keeps its entry.
  std::erase_if(Registry(), [this](const Entry& entry) { return entry.second == this; });
}
