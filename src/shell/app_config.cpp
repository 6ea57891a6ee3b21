/*
 * Reads an app configuration from JSON into an AppConfig and refuses the whole document on a wrong
 * type or unknown key. ParseAppConfig takes out defaultGame, then VisitConfig names each remaining
 * field and VisitFields passes those present to the Read overload for the field's type; nested
 * objects go through VisitFields again. Refusals travel as exceptions and become an empty result
 * with an error text in ParseAppConfig. Environment overrides come last, so they win over the
 * file.
 */
#include "shell/app_config.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "engine/json_text.h"
#include "shell/game.h"

#ifndef TRESMONTE_APP_CONFIG
// Used when the build does not define the macro; BuildAppConfigName returns it.
#define TRESMONTE_APP_CONFIG "Poker"
#endif

namespace {

using nlohmann::json;

// The position of a name is its AppType value, because AppTypeName and ParseAppType cast between
// the two. Names must stay in the order of the enumerators.
constexpr std::array<std::string_view, 8> kAppTypeNames = {"Poker", "Spin", "VL", "GLM", "Keno", "Ombrisk", "Corlith", "Brasswell"};

class ReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Being noreturn lets a reader end with a call to this and no return value, as ReadGame does. A
// bad flag gives the text: "vipEnabled" must be true or false.
[[noreturn]] void Refuse(std::string_view key, std::string_view wanted) {
  throw ReadError("\"" + std::string(key) + "\" must be " + std::string(wanted));
}

void Read(std::string_view key, const json& value, std::string& field) {
  if (!value.is_string()) Refuse(key, "a string");
  field = value.get<std::string>();
}

void Read(std::string_view key, const json& value, bool& field) {
  if (!value.is_boolean()) Refuse(key, "true or false");
  field = value.get<bool>();
}

void Read(std::string_view key, const json& value, std::int32_t& field) {
  // A number written with a fraction, even 5.0, is not an integer here and is refused.
  if (!value.is_number_integer()) Refuse(key, "a whole number");
  // Read as 64 bits so that the range can be tested before narrowing: 3000000000 is refused rather
  // than wrapped.
  const auto number = value.get<std::int64_t>();
  if (number < INT32_MIN || number > INT32_MAX) Refuse(key, "a 32-bit whole number");
  field = static_cast<std::int32_t>(number);
}

void Read(std::string_view key, const json& value, AppType& field) {
  // A value that is not a string and a name that is not known both end up empty here, so they
  // share one message.
  const auto type = value.is_string() ? ParseAppType(value.get<std::string>()) : std::nullopt;
  if (!type) Refuse(key, "an app type name");
  field = *type;
}

// Declared ahead of VisitFields because that template calls Read. Overloads in an unnamed
// namespace that came later would not be found by argument-dependent lookup.
void Read(std::string_view key, const json& value, AppConfig::StoreSpecificStringValue& field);
void Read(std::string_view key, const json& value, NakamaScriptableConfig::ProtocolType& field);
void Read(std::string_view key, const json& value, NakamaScriptableConfig::Configuration& field);
void Read(std::string_view key, const json& value, std::optional<NakamaScriptableConfig>& field);

// Every object in the asset is read strictly, so a misspelt key is an error, not a silent default.
template <typename Visitor>
void VisitFields(const std::string& context, const json& object, Visitor&& visitObject) {
  if (!object.is_object()) Refuse(context, "an object");
  std::set<std::string> known;
  visitObject([&](std::string_view key, auto& field) {
    // The name is recorded even when the object lacks it, since known lists what is allowed, not
    // what was found. An absent key leaves the field at its default.
    known.emplace(key);
    if (const auto found = object.find(std::string(key)); found != object.end()) Read(key, *found, field);
  });
  // Runs after the visit because known is complete only then. A key such as "vipEnabld" is
  // reported here with the object it was found in.
  for (const auto& [key, value] : object.items())
    if (!known.contains(key)) throw ReadError("unknown key \"" + key + "\" in " + context);
}

void Read(std::string_view key, const json& value, AppConfig::StoreSpecificStringValue& field) {
  // A store left out of the object keeps its default value, while a plain string in place of the
  // object is refused.
  VisitFields(std::string(key), value, [&](auto&& visit) {
    visit("ios", field.ios);
    visit("googlePlay", field.googlePlay);
    visit("amazon", field.amazon);
  });
}

void Read(std::string_view key, const json& value, NakamaScriptableConfig::ProtocolType& field) {
  // A value that is not a string becomes an empty name, which matches neither protocol and is
  // refused below. The match is case-sensitive, so "https" is refused too.
  const std::string name = value.is_string() ? value.get<std::string>() : std::string();
  if (name == "HTTPS") field = NakamaScriptableConfig::ProtocolType::HTTPS;
  else if (name == "HTTP") field = NakamaScriptableConfig::ProtocolType::HTTP;
  else Refuse(key, "\"HTTPS\" or \"HTTP\"");
}

void Read(std::string_view key, const json& value, NakamaScriptableConfig::Configuration& field) {
  VisitFields(std::string(key), value, [&](auto&& visit) {
    visit("protocol", field.protocol);
    visit("address", field.address);
    visit("port", field.port);
    visit("key", field.key);
  });
}

void Read(std::string_view key, const json& value, std::optional<NakamaScriptableConfig>& field) {
  // An explicit null clears the field, whereas an absent key never reaches this function and
  // leaves the default.
  if (value.is_null()) {
    field.reset();
    return;
  }
  // Filled from defaults in a local and assigned only once the whole object has been accepted.
  NakamaScriptableConfig read;
  VisitFields(std::string(key), value, [&](auto&& visit) { visit("ProductionConfiguration", read.ProductionConfiguration); });
  field = read;
}

// The default game is written as the game's member name.
std::int32_t ReadGame(const json& value) {
  // The name must equal GameName exactly, and the result is the game's numeric value. Anything
  // that is not a string, or matches no game, falls through to the refusal.
  if (value.is_string())
    for (int game = 0; game < kGameCount; ++game)
      if (GameName(static_cast<Game>(game)) == value.get<std::string>()) return game;
  Refuse("defaultGame", "a game name");
}

// This is the one list of accepted top-level keys. A new field needs a line here, or its key in
// the asset is refused as unknown; defaultGame is left out because ParseAppConfig reads it first.
// The type of each field selects how its value is read.
template <typename Visit>
void VisitConfig(AppConfig& config, Visit&& visit) {
  visit("appName", config.appName);
  visit("apiKey", config.apiKey);
  visit("app", config.app);
  visit("progressivesEnabled", config.progressivesEnabled);
  visit("achievementsEnabled", config.achievementsEnabled);
  visit("vipEnabled", config.vipEnabled);
  visit("googleLoginEnabled", config.googleLoginEnabled);
  visit("crossPromoEnabled", config.crossPromoEnabled);
  visit("seasonalPromoEnabled", config.seasonalPromoEnabled);
  visit("offlineCoinTrackerEnabled", config.offlineCoinTrackerEnabled);
  visit("tosUpdatedPopupEnabled", config.tosUpdatedPopupEnabled);
  visit("dailyWheelAnimationEnabled", config.dailyWheelAnimationEnabled);
  visit("coinStreamEnabled", config.coinStreamEnabled);
  visit("adQualityEnabled", config.adQualityEnabled);
  visit("contestAvailable", config.contestAvailable);
  visit("bigWinRatingEnabled", config.bigWinRatingEnabled);
  visit("inAppPlayStoreReviewEnabled", config.inAppPlayStoreReviewEnabled);
  visit("dynamicOutOfCoinsEnabled", config.dynamicOutOfCoinsEnabled);
  visit("doubleUpEnabled", config.doubleUpEnabled);
  visit("adMediationKey", config.adMediationKey);
  visit("altAttributionKey", config.altAttributionKey);
  visit("googleClientId", config.googleClientId);
  visit("googleWebClientId", config.googleWebClientId);
  visit("attributionKey", config.attributionKey);
  visit("legacyBackendKey", config.legacyBackendKey);
  visit("AdNetworkIOSKey", config.AdNetworkIOSKey);
  visit("appleId", config.appleId);
  visit("iapPrefix", config.iapPrefix);
  visit("startCurrency", config.startCurrency);
  visit("appWelcomeAward", config.appWelcomeAward);
  visit("tutorialAward", config.tutorialAward);
  visit("hourlyBonus", config.hourlyBonus);
  visit("watchVideoAward", config.watchVideoAward);
  visit("facebookFirstTimeLoginAward", config.facebookFirstTimeLoginAward);
  visit("ratingAward", config.ratingAward);
  visit("dailyBonusAwardPerFriend", config.dailyBonusAwardPerFriend);
  visit("dailyBonusAwardPerDay", config.dailyBonusAwardPerDay);
  visit("startingBetDenom", config.startingBetDenom);
  visit("bigWinAmount", config.bigWinAmount);
  visit("newPlayerOfferIAPId", config.newPlayerOfferIAPId);
  visit("facebookPage", config.facebookPage);
  visit("attributionLink", config.attributionLink);
  visit("hourlyBonusInterval", config.hourlyBonusInterval);
  visit("dailyBonusInterval", config.dailyBonusInterval);
  visit("newPlayerDealTime", config.newPlayerDealTime);
  visit("firstDefaultNotificationTime", config.firstDefaultNotificationTime);
  visit("secondDefaultNotificationTime", config.secondDefaultNotificationTime);
  visit("thirdDefaultNotificationTime", config.thirdDefaultNotificationTime);
  visit("fourthDefaultNotificationTime", config.fourthDefaultNotificationTime);
  visit("hourlyBonusNotificationTitle", config.hourlyBonusNotificationTitle);
  visit("hourlyBonusNotificationMessage", config.hourlyBonusNotificationMessage);
  visit("dailyBonusNotificationTitle", config.dailyBonusNotificationTitle);
  visit("dailyBonusNotificationMessage", config.dailyBonusNotificationMessage);
  visit("firstBonusNotificationTitle", config.firstBonusNotificationTitle);
  visit("firstBonusNotificationMessage", config.firstBonusNotificationMessage);
  visit("secondBonusNotificationTitle", config.secondBonusNotificationTitle);
  visit("secondBonusNotificationMessage", config.secondBonusNotificationMessage);
  visit("thirdBonusNotificationTitle", config.thirdBonusNotificationTitle);
  visit("thirdBonusNotificationMessage", config.thirdBonusNotificationMessage);
  visit("fourthBonusNotificationTitle", config.fourthBonusNotificationTitle);
  visit("fourthBonusNotificationMessage", config.fourthBonusNotificationMessage);
  visit("supportEmail", config.supportEmail);
  visit("ratingsSummaryPrePromptText", config.ratingsSummaryPrePromptText);
  visit("shareEmailTitle", config.shareEmailTitle);
  visit("shareEmailMessage", config.shareEmailMessage);
  visit("kwSupportUrl", config.kwSupportUrl);
  visit("forgotPasswordUrl", config.forgotPasswordUrl);
  visit("kwDefaultAvatarPath", config.kwDefaultAvatarPath);
  visit("webServiceOrigin", config.webServiceOrigin);
  visit("kwPersonalDataRequestUrl", config.kwPersonalDataRequestUrl);
  visit("kwFacebookUrl", config.kwFacebookUrl);
  visit("kwTwitterUrl", config.kwTwitterUrl);
  visit("termsAndConditionsURL", config.termsAndConditionsURL);
  visit("californiaConsumerProtectionActURL", config.californiaConsumerProtectionActURL);
  visit("privacyPolicyURL", config.privacyPolicyURL);
  visit("responsiblePlayURL", config.responsiblePlayURL);
  visit("engineServicesDevelopmentEnvironment", config.engineServicesDevelopmentEnvironment);
  // An optional field: it accepts null or an object that holds the production configuration.
  visit("nakamaConfig", config.nakamaConfig);
  visit("makerWebSite", config.makerWebSite);
  visit("brandWebSite", config.brandWebSite);
  visit("remoteConfigFile", config.remoteConfigFile);
  visit("remoteConfigUrl", config.remoteConfigUrl);
  visit("deepLinkScheme", config.deepLinkScheme);
  visit("emailCampaignsRemoteKey", config.emailCampaignsRemoteKey);
}

void OverrideKey(std::string_view field, std::string& value) {
  const std::string name = "TRESMONTE_KEY_" + std::string(field);
  // A variable that is set but empty counts as unset, so the environment can replace a key but not
  // blank it.
  if (const char* set = std::getenv(name.c_str()); set && *set) value = set;
}

// Variable names keep the spelling of the field, for example TRESMONTE_KEY_apiKey.
void OverrideKeysFromEnvironment(AppConfig& config) {
  OverrideKey("apiKey", config.apiKey);
  // For fields with one value per store, only the googlePlay value is replaced; ios and amazon
  // keep what the file gave.
  OverrideKey("adMediationKey", config.adMediationKey.googlePlay);
  OverrideKey("altAttributionKey", config.altAttributionKey.googlePlay);
  OverrideKey("googleClientId", config.googleClientId.googlePlay);
  OverrideKey("googleWebClientId", config.googleWebClientId);
  OverrideKey("attributionKey", config.attributionKey);
  OverrideKey("legacyBackendKey", config.legacyBackendKey);
  OverrideKey("AdNetworkIOSKey", config.AdNetworkIOSKey);
  // The override changes a backend configuration that is present but does not create one when the
  // field is empty.
  if (config.nakamaConfig) OverrideKey("nakamaConfig", config.nakamaConfig->ProductionConfiguration.key);
}

}  // namespace

std::string_view AppTypeName(AppType type) {
  const auto index = static_cast<std::size_t>(type);
  // A value outside the table gives an empty view instead of reading past the end.
  return index < kAppTypeNames.size() ? kAppTypeNames[index] : std::string_view();
}

// Exact and case-sensitive: "Spin" gives the type with value 1, "spin" gives nothing.
std::optional<AppType> ParseAppType(std::string_view name) {
  for (std::size_t i = 0; i < kAppTypeNames.size(); ++i)
    if (kAppTypeNames[i] == name) return static_cast<AppType>(i);
  return std::nullopt;
}

std::string NakamaScriptableConfig::Configuration::Protocol() const {
  // Any value other than HTTP gives "https".
  return protocol == ProtocolType::HTTP ? "http" : "https";
}

std::optional<AppConfig> ParseAppConfig(std::string_view text, std::string& error) {
  try {
    json document = engine::JsonText::Parse(text);
    AppConfig config;
    // The game is not one of the plain field types, so it is read apart and then hidden from the
    // strict pass.
    if (document.is_object() && document.contains("defaultGame")) {
      config.defaultGame = ReadGame(document["defaultGame"]);
      // VisitConfig does not list this key, so leaving it in the document would make the strict
      // pass refuse it as unknown.
      document.erase("defaultGame");
    }
    // A document that is not an object skips the block above and is refused here, under this
    // description.
    VisitFields("the app configuration", document, [&](auto&& visit) { VisitConfig(config, visit); });
    // Done after the file has been read, otherwise the file's values would overwrite the
    // overrides.
    OverrideKeysFromEnvironment(config);
    return config;
  } catch (const std::exception& failure) {
    // Catches JSON parse failures as well as ReadError. The half-filled config is local, so a
    // caller never sees it.
    error = failure.what();
    return std::nullopt;
  }
}

std::optional<AppConfig> LoadAppConfig(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto config = ParseAppConfig(text.str(), error);
  // Puts the path in front of the message so that the reader knows which file was refused; on
  // success error is left untouched.
  if (!config) error = file.string() + ": " + error;
  return config;
}

std::string_view BuildAppConfigName() { return TRESMONTE_APP_CONFIG; }

// Only builds the path, so "Poker" gives app_config/Poker.json under the asset directory; a
// missing file shows up when LoadAppConfig tries to open it.
std::filesystem::path AppConfigPath(std::string_view name) {
  return std::filesystem::path(engine::Content::AssetDirectory()) / "app_config" / (std::string(name) + ".json");
}
