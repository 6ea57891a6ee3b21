#pragma once

// Tests' lobby seasonal controller, started through remote configuration and packaged content.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "platform/device_info.h"
#include "poker/round/seasonal_controller.h"
#include "services/telemetry/remote_config_manager.h"

namespace seasonal_test {

// A catalogue whose pictures (set names) carry the label of the season's name, each one card file.
inline void PackSeasonSet(const std::string& season, const std::vector<std::string>& pictures) {
  std::string assets;
  for (const std::string& picture : pictures) {
    if (!assets.empty()) assets += ",";
    assets += R"({"key": ")" + season + "/" + picture + R"(", "type": "sprite", "path": "sprites/cards/back.png",)" +
              R"( "labels": [")" + season + R"("]})";
  }
  ASSERT_TRUE(engine::Content::LoadManifestText(R"({"assets": [)" + assets + "]}"));
}

// A controller in the active scene after remote "active_season" (and "in_game_seasonals" when
// given) was activated; steps until its start-up check has ended.
inline SeasonalController& StartSeasonalController(const std::string& activeSeason,
                                                   std::optional<bool> inGameSeasonals = std::nullopt) {
  std::map<std::string, std::string> remote{{"active_season", activeSeason}};
  if (inGameSeasonals) remote["in_game_seasonals"] = *inGameSeasonals ? "true" : "false";
  RemoteConfigManager::SetActivatedValues(remote);
  engine::SceneObject& lobby = engine::Engine::Instance().Scenes().ActiveScene().CreateObject("Seasonal");
  auto& controller = lobby.AddComponent<SeasonalController>();
  for (int frame = 0; frame < 30 && controller.IsLoading(); ++frame) engine::Engine::Instance().Step(1.0f / 60.0f);
  EXPECT_FALSE(controller.IsLoading());
  return controller;
}

// The pictures packed for the season, then its controller.
inline SeasonalController& StartSeason(const std::string& season, const std::vector<std::string>& pictures,
                                       std::optional<bool> inGameSeasonals = std::nullopt) {
  PackSeasonSet(season, pictures);
  return StartSeasonalController(season, inGameSeasonals);
}

inline void Reset() {
  SeasonalController::ResetForTests();
  RemoteConfigManager::ResetForTests();
  platform::DeviceInfo::SetNetworkReachableForTests(std::nullopt);
  engine::Content::Reset();
}

}  // namespace seasonal_test
