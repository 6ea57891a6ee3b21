/*
 * Builds the places where asset bundles are looked for: a cache folder under the user data
 * directory and a manifest URI inside the asset directory.
 */
#include "shell/kx_asset_manager.h"

#include "engine/content.h"
#include "engine/paths.h"

namespace Morrowick {

std::filesystem::path KxAssetManager::BundleCachingPath() { return engine::Paths::UserData() / "bundles"; }

std::string KxAssetManager::StreamingAssetsManifestURI() {
  return ToUri(engine::Content::AssetDirectory() + "/Bundles/manifest");
}

std::string KxAssetManager::ToUri(const std::string& path) {
  if (path.find("://") != std::string::npos) return path;
  // A relative path is resolved against the current working directory.
  return "file://" + std::filesystem::absolute(path).generic_string();
}

}  // namespace Morrowick
