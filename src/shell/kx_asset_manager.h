#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/prefab.h"

namespace Morrowick {

// The framework's built-in resources: object templates built by code, registered as prefabs
// under "Resources/" + their path.
class KxAssetManager : public engine::Component {
public:
  static constexpr std::string_view ResourcesFolder = "Resources/";
  static std::shared_ptr<engine::Prefab> Load(const std::string& path) {
    return engine::Prefab::Make(std::string(ResourcesFolder) + path);
  }
  // Fills an empty slot from a non-empty name.
  static void InitTemplateReference(const std::string& name, std::shared_ptr<engine::Prefab>& slot) {
    if (!slot && !name.empty()) slot = Load(name);
  }

  // Where a downloaded-bundle cache would live; the app keeps no such cache.
  static std::filesystem::path BundleCachingPath();
  static std::filesystem::path ManifestPath() { return BundleCachingPath() / "manifest"; }
  static std::filesystem::path NewManifestPath() { return BundleCachingPath() / "newManifest"; }
  static std::string StreamingAssetsManifestURI();
  // The path unchanged when it holds "://", else an absolute file URI.
  static std::string ToUri(const std::string& path);
};

}  // namespace Morrowick

// The option rows the settings screen shows, preloaded at start.
struct SettingsContentConfig {
  static constexpr std::array<std::string_view, 10> SettingsDialogContentAddressable{
      "Option_Trainer", "Option_Progressive", "Option_Music",      "Option_Volume",       "Option_Invite",
      "Option_Like",    "Option_Logout",      "Option_XPStatus",   "Option_DeleteAccount", "Option_Quit"};
};
