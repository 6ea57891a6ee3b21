/*
 * Settles once, at start-up, which season's look applies, and answers later lookups from that
 * result. A routine begun in Start waits for remote configuration, turns the configured name into
 * a Season and loads the sprites labelled with it; a failed load or an empty set turns the season
 * back to None. The name tables join these steps, since one string serves as configuration value
 * and sprite label, and each asset's name is the key of its sprite. The lookups only read what the
 * routine has stored, and answer with nothing until it is there.
 */
#include "poker/round/seasonal_controller.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <string>
#include <utility>

#include "engine/routine.h"
#include "engine/sprite.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/addressable_asset_handler.h"
#include "shell/app_constants.h"
#include "shell/log_manager.h"

namespace {

// Read in both directions, by SeasonName and ParseSeason. A name is also the label its sprites are
// loaded by, so renaming one changes which pictures are found.
constexpr std::array<std::pair<Season, std::string_view>, 9> kSeasonNames{{
    {Season::None, "None"},
    {Season::Halloween, "Halloween"},
    {Season::NewYear, "NewYear"},
    {Season::BlackFriday, "BlackFriday"},
    {Season::Valentines, "Valentines"},
    {Season::Christmas, "Christmas"},
    {Season::July4th, "July4th"},
    {Season::Thanksgiving, "Thanksgiving"},
    {Season::StPatricks, "StPatricks"},
}};

// Holds one row for each value of SeasonalAsset, and the text must equal the picture's name. A new
// asset needs a row and a larger array size; without a row its name is empty. Names that contain
// "Button" also get the fallback in GetSeasonalGraphicFor.
constexpr std::array<std::pair<SeasonalAsset, std::string_view>, 44> kAssetNames{{
    {SeasonalAsset::PurchaseDialog, "PurchaseDialog"},
    {SeasonalAsset::PurchaseCell, "PurchaseCell"},
    {SeasonalAsset::Button, "Button"},
    {SeasonalAsset::ButtonAlternate, "ButtonAlternate"},
    {SeasonalAsset::LobbyHeader, "LobbyHeader"},
    {SeasonalAsset::DailyWheelBackground, "DailyWheelBackground"},
    {SeasonalAsset::DailyWheelForeground, "DailyWheelForeground"},
    {SeasonalAsset::DailyWheelBonusText, "DailyWheelBonusText"},
    {SeasonalAsset::DailyWheelWinningBox, "DailyWheelWinningBox"},
    {SeasonalAsset::AppIcon, "AppIcon"},
    {SeasonalAsset::OfferDialogCoins, "OfferDialogCoins"},
    {SeasonalAsset::OfferDialogBackground, "OfferDialogBackground"},
    {SeasonalAsset::OfferDialogCoinSaleText, "OfferDialogCoinSaleText"},
    {SeasonalAsset::OfferDialogPriceText, "OfferDialogPriceText"},
    {SeasonalAsset::OfferDialogTimerBox, "OfferDialogTimerBox"},
    {SeasonalAsset::OfferDialogPriceTextColor, "OfferDialogPriceTextColor"},
    {SeasonalAsset::OfferDialogCoinTextColor, "OfferDialogCoinTextColor"},
    {SeasonalAsset::OfferDialogButton, "OfferDialogButton"},
    {SeasonalAsset::CardBack, "CardBack"},
    {SeasonalAsset::CardBackDark, "CardBackDark"},
    {SeasonalAsset::PellmireCardBack, "PellmireCardBack"},
    {SeasonalAsset::PellmireCardBackDark, "PellmireCardBackDark"},
    {SeasonalAsset::MiniCardBack, "MiniCardBack"},
    {SeasonalAsset::ContestDialog, "ContestDialog"},
    {SeasonalAsset::ContestDialogTrophy, "ContestDialogTrophy"},
    {SeasonalAsset::ContestTitle, "ContestTitle"},
    {SeasonalAsset::KenoBoardItem, "KenoBoardItem"},
    {SeasonalAsset::AmbrelScarab, "AmbrelScarab"},
    {SeasonalAsset::AmbrelScarabPaytable, "AmbrelScarabPaytable"},
    {SeasonalAsset::AmbrelKenoBoardItemDrawn, "AmbrelKenoBoardItemDrawn"},
    {SeasonalAsset::AmbrelKenoBoardItemHit, "AmbrelKenoBoardItemHit"},
    {SeasonalAsset::MultiCardKenoBoardItemA, "MultiCardKenoBoardItemA"},
    {SeasonalAsset::MultiCardKenoBoardItemB, "MultiCardKenoBoardItemB"},
    {SeasonalAsset::MultiCardKenoBoardItemC, "MultiCardKenoBoardItemC"},
    {SeasonalAsset::MultiCardKenoBoardItemD, "MultiCardKenoBoardItemD"},
    {SeasonalAsset::MultiCardKenoBoardItemE, "MultiCardKenoBoardItemE"},
    {SeasonalAsset::MultiCardKenoBoardItemF, "MultiCardKenoBoardItemF"},
    {SeasonalAsset::MultiCardKenoBoardItemG, "MultiCardKenoBoardItemG"},
    {SeasonalAsset::MultiCardKenoBoardItemH, "MultiCardKenoBoardItemH"},
    {SeasonalAsset::MultiCardKenoBoardItemMulti, "MultiCardKenoBoardItemMulti"},
    {SeasonalAsset::KenoDailyWheelBackground, "KenoDailyWheelBackground"},
    {SeasonalAsset::OmbriskDailyWheelBackground, "OmbriskDailyWheelBackground"},
    {SeasonalAsset::SpinCardBack, "SpinCardBack"},
    {SeasonalAsset::DailyWheelOverlay, "DailyWheelOverlay"},
}};

// Turns a channel of 0 to 255 into the 0 to 1 range: 189 * kByte is about 0.74.
constexpr float kByte = 1.0f / 255.0f;

// The lookup takes the first row that matches both season and asset, so order would matter if a
// pair were repeated; at present no pair is. New Year, Black Friday and Christmas have no rows, so
// no asset gets a colour in those seasons.
std::vector<SeasonalAssetColour> BuildColourTable() {
  return {
      {Season::Halloween, SeasonalAsset::OfferDialogPriceTextColor, {0.14f, 1, 0, 1}},
      {Season::Halloween, SeasonalAsset::OfferDialogCoinTextColor, {1, 1, 1, 1}},
      {Season::Thanksgiving, SeasonalAsset::OfferDialogCoinTextColor, {1, 1, 1, 1}},
      {Season::Thanksgiving, SeasonalAsset::OfferDialogPriceTextColor, {1, 1, 1, 1}},
      {Season::Valentines, SeasonalAsset::ContestDialog, {189 * kByte, 25 * kByte, 0, 1}},
      {Season::StPatricks, SeasonalAsset::OfferDialogPriceTextColor, {1, 1, 1, 1}},
      {Season::July4th, SeasonalAsset::ContestDialog, {0, 24 * kByte, 1, 1}},
      {Season::Halloween, SeasonalAsset::KenoBoardItem, {0.14f, 1, 0, 1}},
      {Season::Thanksgiving, SeasonalAsset::KenoBoardItem, {0.99f, 0.56f, 0, 1}},
  };
}

// The sizes are compared first, which keeps std::equal from reading past the end of b. The casts
// are needed because std::tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run of the program.
std::string_view SeasonName(Season season) {
  for (const auto& [value, name] : kSeasonNames)
    if (value == season) return name;
  // Reached only by a value that is not in the table, such as a number cast to Season.
  return "None";
}

std::string_view SeasonalAssetName(SeasonalAsset asset) {
  for (const auto& [value, name] : kAssetNames)
    if (value == asset) return name;
  // An asset without a row gives an empty name, not an error.
  return {};
}

// The whole text has to match: "CHRISTMAS" gives Christmas, while "Easter", or a name with a
// trailing space, gives None.
Season ParseSeason(std::string_view text) {
  for (const auto& [value, name] : kSeasonNames)
    if (EqualsIgnoringCase(text, name)) return value;
  return Season::None;
}

SeasonalController::SeasonalController() : seasonalColours_(BuildColourTable()) {}

// Defined here, not in the header, because the header only declares the sprite handler, and the
// unique_ptr that owns it needs the complete type to delete it.
SeasonalController::~SeasonalController() = default;

// With Christmas active and the in-game switch off, the answer is true for false and false for
// true: the lobby is themed but the games are not. Without a season the switch makes no
// difference.
bool SeasonalController::SeasonalDisplayValid(bool includeFullSeasonal) {
  const SeasonalController* controller = instance_;
  if (!controller) return false;
  const bool active = IsActive(controller->activeSeason_);
  if (active && includeFullSeasonal) return controller->inGameSeasonals_;
  return active;
}

// If a second controller wakes, it takes over as the one that answers.
void SeasonalController::Awake() { instance_ = this; }

// The check runs once for each controller, so a season configured later is not picked up by this
// one.
void SeasonalController::Start() { StartRoutine(CheckForActiveSeason(), "CheckForActiveSeason"); }

void SeasonalController::OnDestroy() {
  // Cleared only if it still points here; a newer controller may have registered before this one
  // is destroyed.
  if (instance_ == this) instance_ = nullptr;
}

// Each path has to reach the last statement, as IsLoading stays true until then. This is why a
// failed load is caught and does not leave the routine.
engine::Routine SeasonalController::CheckForActiveSeason() {
  LogManager::Log("Seasonal Controller: Checking if there is an active season");
  LogManager::Log("Seasonal Controller: waiting for remote config");
  // The values below are read a single time, so reading them before this wait ends would miss what
  // the configuration brings.
  co_await engine::Until([] { return RemoteConfigManager::IsInitialised(); });
  const Season season = ParseSeason(RemoteConfigManager::GetString(
      std::string(AppConstants::RemoteConfig::SeasonalFeatures::ActiveSeason), "None"));
  inGameSeasonals_ =
      RemoteConfigManager::GetBool(std::string(AppConstants::RemoteConfig::SeasonalFeatures::InGameSeasonals), true);
  // Set before the pictures are loaded, so colours already answer during the load. The in-game
  // switch is stored first, with no wait in between, so nobody sees the new season with the old
  // switch.
  activeSeason_ = season;
  LogManager::Log("Seasonal Controller: Active Season set: " + std::string(SeasonName(season)));
  if (IsActive(season)) {
    const std::string label(SeasonName(season));
    LogManager::Log("Seasonal Controller: loading the images labelled " + label);
    try {
      sprites_ = std::make_unique<MultiAddressableAssetHandler<engine::Sprite>>(label);
    } catch (const std::exception& error) {
      LogManager::Log("Seasonal Controller: the images of " + label + " could not be loaded");
      // The handler was not assigned, so sprites_ is still null and the wait below is skipped.
      // Going back to None also turns off the colours, so no element is left half themed.
      activeSeason_ = Season::None;
      LogManager::LogException(error);
    }
    if (sprites_) {
      const MultiAddressableAssetHandler<engine::Sprite>* sprites = sprites_.get();
      // While this waits, the season is active but GetSeasonalGraphicFor still returns null.
      co_await engine::Until([sprites] { return sprites->IsLoaded(); });
      // A season without pictures counts as none.
      if (!sprites_->Any()) activeSeason_ = Season::None;
    }
  }
  // Reached with no season, after a failed load, with an empty set and with a loaded one alike.
  isLoading_ = false;
}

// Returns null without a season, while the sprites are loading and for a picture the set lacks, so
// callers need a look of their own to fall back on.
std::shared_ptr<const engine::Sprite> SeasonalController::GetSeasonalGraphicFor(SeasonalAsset asset) const {
  if (!IsActive(activeSeason_) || !sprites_ || !sprites_->IsLoaded()) return nullptr;
  const std::string name(SeasonalAssetName(asset));
  if (auto sprite = sprites_->Load(name)) return sprite;
  // OfferDialogButton and ButtonAlternate take the set's "Button" when they have no picture of
  // their own; any other missing asset gets null.
  if (name.find("Button") != std::string::npos) return sprites_->Load("Button");
  return nullptr;
}

// Does not depend on the sprites, so it answers as soon as the season is set.
std::optional<engine::Color> SeasonalController::GetSeasonalColorFor(SeasonalAsset asset) const {
  if (!IsActive(activeSeason_)) return std::nullopt;
  for (const SeasonalAssetColour& row : seasonalColours_)
    if (row.season == activeSeason_ && row.seasonalAsset == asset) return row.colour;
  return std::nullopt;
}
