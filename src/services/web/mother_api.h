#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/routine.h"
#include "services/web/cross_play_stats_response.h"

// The maker's cross-app statistics of the signed-in player.
class MotherApi {
public:
  using StatsCallback = std::function<void(const std::optional<::CrossPlayStatsResponse>&)>;

  // Asks the service once and calls back once, with the statistics or none on any failure. Run
  // the routine on a component.
  static engine::Routine GetCrossPlayStats(StatsCallback callback);
  // The reply text read: "FAIL" and unreadable text give none.
  static std::optional<::CrossPlayStatsResponse> CrossPlayStatsResponse(const std::string& reply);
};
