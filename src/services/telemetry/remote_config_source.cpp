/*
 * Picks a single source for remote configuration: a command-line file wins, then a configured URL,
 * then a file named by the configuration or, failing that, by the app type. Only the URL choice
 * sets a cache file.
 */
#include "services/telemetry/remote_config_source.h"

#include <string>

platform::RemoteConfigSource RemoteConfigSourceFor(const AppConfig& config,
                                                   const std::optional<std::filesystem::path>& commandLineFile,
                                                   const std::filesystem::path& assetFolder,
                                                   const std::filesystem::path& dataFolder) {
  platform::RemoteConfigSource source;
  if (commandLineFile) {
    source.file = *commandLineFile;
    return source;
  }
  if (!config.remoteConfigUrl.empty()) {
    source.url = config.remoteConfigUrl;
    source.cacheFile = dataFolder / "remote_config_cache.json";
    return source;
  }
  const std::filesystem::path file = config.remoteConfigFile.empty()
                                         ? std::filesystem::path("remote_config") / (std::string(AppTypeName(config.app)) + ".json")
                                         : std::filesystem::path(config.remoteConfigFile);
  // With asset folder "assets", a configured "rc/a.json" becomes "assets/rc/a.json"; an absolute
  // path stays as given.
  source.file = file.is_absolute() ? file : assetFolder / file;
  return source;
}
