/*
 * Grows one AppConfig step by step to check which source wins, so each expectation relies on the
 * fields set before it.
 */
#include "services/telemetry/remote_config_source.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoteConfigSourceTest, TheCommandLineFileThenTheUrlThenTheConfiguredFile) {
  AppConfig config;
  config.app = AppType::Keno;
  const std::filesystem::path assets = "/assets";
  const std::filesystem::path data = "/data";

  auto source = RemoteConfigSourceFor(config, std::nullopt, assets, data);
  EXPECT_EQ(source.file, "/assets/remote_config/Keno.json");
  EXPECT_TRUE(source.url.empty());

  // A relative configured path is joined to the asset folder and replaces the per-app default.
  config.remoteConfigFile = "other/remote.json";
  EXPECT_EQ(RemoteConfigSourceFor(config, std::nullopt, assets, data).file, "/assets/other/remote.json");

  config.remoteConfigUrl = "https://config.example/Keno.json";
  source = RemoteConfigSourceFor(config, std::nullopt, assets, data);
  EXPECT_EQ(source.url, "https://config.example/Keno.json");
  EXPECT_EQ(source.cacheFile, "/data/remote_config_cache.json");

  // The URL is still set here, so the empty url shows that the command-line file wins; its path is
  // not joined to the asset folder.
  source = RemoteConfigSourceFor(config, std::filesystem::path("mine.json"), assets, data);
  EXPECT_EQ(source.file, "mine.json");
  EXPECT_TRUE(source.url.empty());
}

}  // namespace
