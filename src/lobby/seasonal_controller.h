#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/geometry.h"
#include "engine/sprite.h"

enum class Season { None = 0, Halloween = 1, NewYear = 2, BlackFriday = 3, Valentines = 4,
                    Christmas = 5, July4th = 6, Thanksgiving = 7, StPatricks = 8 };

// The themed elements the game screens ask for; the values are fixed by the season sets.
enum class SeasonalAsset {
  Button = 2,
  CardBack = 16,
  PellmireCardBack = 17,
  CardBackDark = 19,
  PellmireCardBackDark = 20,
  MiniCardBack = 24,
  KenoBoardItem = 26,
  SpinCardBack = 42,
};

// Seasonal looks. No season is read from remote configuration yet, so none is active unless set
// and there is no controller unless one is created; callers check for it.
class SeasonalController {
public:
  static SeasonalController* Instance();
  // Creates the run's controller (tests and the lobby's start-up).
  static SeasonalController& Create();
  static void ResetForTests();

  Season ActiveSeason() const { return activeSeason_; }
  // Null while no season is active.
  std::shared_ptr<const engine::Sprite> GetSeasonalGraphicFor(SeasonalAsset asset) const;
  // The season colour table's colour for the asset; none while no season is active.
  std::optional<engine::Color> GetSeasonalColorFor(SeasonalAsset asset) const;

  // The active season with its preloaded sprites and its colour table.
  void SetSeason(Season season, std::map<SeasonalAsset, std::shared_ptr<const engine::Sprite>> graphics = {},
                 std::map<SeasonalAsset, engine::Color> colors = {});

private:
  Season activeSeason_ = Season::None;
  std::map<SeasonalAsset, std::shared_ptr<const engine::Sprite>> graphics_;
  std::map<SeasonalAsset, engine::Color> colors_;
};

inline bool IsActive(Season season) { return season != Season::None; }
