#pragma once

#include <filesystem>
#include <optional>

#include "services/telemetry/desktop_remote_config_service.h"
#include "shell/app_config.h"

// Where this build's remote configuration comes from: a file named on the command line, else the
// configuration's URL when set, else its file (the app's own remote_config/<app>.json when unset).
// A good URL fetch is cached in dataFolder.
platform::RemoteConfigSource RemoteConfigSourceFor(const AppConfig& config,
                                                   const std::optional<std::filesystem::path>& commandLineFile,
                                                   const std::filesystem::path& assetFolder,
                                                   const std::filesystem::path& dataFolder);
