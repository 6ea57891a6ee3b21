#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/web/api_response.h"

// The player's statistics in each of the maker's apps, as the service reports them.
struct CrossPlayStatsResponse : APIResponse {
  struct AppStats {
    std::string kw_app;
    std::string level;
    std::string hands_won;
    std::string hands_played;
    std::string biggest_win;
    std::string royal_flush;
    std::string last_played;
  };
  std::vector<AppStats> apps;

  // None when the text is not a JSON object whose "apps" (when given) is a list of entries.
  static std::optional<CrossPlayStatsResponse> Parse(const std::string& text);
};
