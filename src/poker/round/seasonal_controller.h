#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class Routine;
struct Sprite;
}  // namespace engine
template <typename T>
class MultiAddressableAssetHandler;

enum class Season { None = 0, Halloween = 1, NewYear = 2, BlackFriday = 3, Valentines = 4,
                    Christmas = 5, July4th = 6, Thanksgiving = 7, StPatricks = 8 };

// The themed elements; each name is also the name of its picture in a season's set.
enum class SeasonalAsset {
  PurchaseDialog = 0,
  PurchaseCell = 1,
  Button = 2,
  ButtonAlternate = 23,
  LobbyHeader = 3,
  DailyWheelBackground = 4,
  DailyWheelForeground = 5,
  DailyWheelBonusText = 6,
  DailyWheelWinningBox = 7,
  AppIcon = 8,
  OfferDialogCoins = 9,
  OfferDialogBackground = 10,
  OfferDialogCoinSaleText = 11,
  OfferDialogPriceText = 12,
  OfferDialogTimerBox = 13,
  OfferDialogPriceTextColor = 14,
  OfferDialogCoinTextColor = 15,
  OfferDialogButton = 25,
  CardBack = 16,
  CardBackDark = 19,
  PellmireCardBack = 17,
  PellmireCardBackDark = 20,
  MiniCardBack = 24,
  ContestDialog = 18,
  ContestDialogTrophy = 21,
  ContestTitle = 22,
  KenoBoardItem = 26,
  AmbrelScarab = 27,
  AmbrelScarabPaytable = 28,
  AmbrelKenoBoardItemDrawn = 29,
  AmbrelKenoBoardItemHit = 30,
  MultiCardKenoBoardItemA = 31,
  MultiCardKenoBoardItemB = 32,
  MultiCardKenoBoardItemC = 33,
  MultiCardKenoBoardItemD = 34,
  MultiCardKenoBoardItemE = 35,
  MultiCardKenoBoardItemF = 36,
  MultiCardKenoBoardItemG = 37,
  MultiCardKenoBoardItemH = 38,
  MultiCardKenoBoardItemMulti = 39,
  KenoDailyWheelBackground = 40,
  OmbriskDailyWheelBackground = 41,
  SpinCardBack = 42,
  DailyWheelOverlay = 43,
};

std::string_view SeasonName(Season season);
std::string_view SeasonalAssetName(SeasonalAsset asset);
// The season a text names, in any letter case; None for any other text.
Season ParseSeason(std::string_view text);
inline bool IsActive(Season season) { return season != Season::None; }

struct SeasonalAssetColour {
  Season season;
  SeasonalAsset seasonalAsset;
  engine::Color colour;
};

// The lobby's seasonal look: reads the season from remote configuration once it is initialised,
// loads the pictures labelled with the season's name, and answers which picture and colour a
// themed element takes. Until the season is read every answer is the no-season one; until its
// pictures are in, picture lookups answer none. Main thread only.
class SeasonalController : public engine::Component {
public:
  SeasonalController();
  ~SeasonalController() override;

  // The lobby's controller; none outside a lobby. Callers check for it.
  static SeasonalController* Instance() { return instance_; }
  // False without a controller; with a season, includeFullSeasonal asks whether the games take it too.
  static bool SeasonalDisplayValid(bool includeFullSeasonal);
  // Forgets the controller, as if the lobby were gone (tests).
  static void ResetForTests() { instance_ = nullptr; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  Season ActiveSeason() const { return activeSeason_; }
  bool InGameSeasonals() const { return inGameSeasonals_; }
  // From creation until the start-up check has ended, whatever its outcome.
  bool IsLoading() const { return isLoading_; }

  // The season's picture named after the asset; for a missing button the season's "Button".
  std::shared_ptr<const engine::Sprite> GetSeasonalGraphicFor(SeasonalAsset asset) const;
  // The first colour-table row of the season for the asset; none without a season.
  std::optional<engine::Color> GetSeasonalColorFor(SeasonalAsset asset) const;
  const std::vector<SeasonalAssetColour>& SeasonalColours() const { return seasonalColours_; }

private:
  engine::Routine CheckForActiveSeason();

  static inline SeasonalController* instance_ = nullptr;
  Season activeSeason_ = Season::None;
  bool inGameSeasonals_ = true;
  bool isLoading_ = true;
  std::unique_ptr<MultiAddressableAssetHandler<engine::Sprite>> sprites_;
  const std::vector<SeasonalAssetColour> seasonalColours_;
};
