/*
 * Keeps the process's one stored configuration and its remote source, and does the work behind the
 * accessors that do more than return a field. A configuration is asked for by name, loaded from
 * its asset and put in place by Configure. Awards are multiplied out of it when they are read,
 * using the multiplier last pulled from the remote source. The game-server connection is built
 * from it on the first request and stored beside it.
 */
#include "shell/app_constants.h"

#include <arpa/inet.h>

#include <limits>
#include <string>

#include "engine/checked_math.h"
#include "engine/log.h"
#include "shell/log_manager.h"

#ifndef TRESMONTE_APP_VERSION
#define TRESMONTE_APP_VERSION "0.0.0"
#endif

namespace {

struct State {
  AppConfig config;
  std::optional<AppConstants::NakamaConfiguration> nakama;
};

// Built on the first call, so code that runs before main can use it; until Configure runs it holds
// the defaults of AppConfig. No lock guards it, so Configure must not overlap a read on another
// thread.
State& Current() {
  static State state;
  return state;
}

// Kept apart from State: a new configuration leaves the remote source in place.
AppConstants::RemoteValues& Remote() {
  static AppConstants::RemoteValues remote;
  return remote;
}

// The function is tested first because calling an empty std::function throws
// std::bad_function_call. getInt and getString are tested separately, so a source may supply just
// one of them.
int RemoteInt(const std::string& key, int fallback) { return Remote().getInt ? Remote().getInt(key, fallback) : fallback; }

std::string RemoteString(const std::string& key, const std::string& fallback) {
  return Remote().getString ? Remote().getString(key, fallback) : fallback;
}

// A name such as "127.example.com" is not a loopback address, so only real addresses count.
bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "::1" || host == "[::1]") return true;
  in_addr address{};
  // inet_pton accepts dotted IPv4 only, and the first byte decides: an address that reads
  // 0x7F000001 after ntohl gives 127 when shifted right by 24 bits.
  return ::inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

// In 64 bits, so a large remote multiplier cannot wrap an award negative; an award past the
// 32-bit counters is capped at their limit, logged.
int Multiplied(int award) {
  // An award of 500 at multiplier 3 gives 1500 and passes; 2000000000 at 2 gives 4000000000, past
  // 2147483647, and is capped.
  const std::int64_t product = engine::SaturatingMultiply(award, AppConstants::CreditMultiplier);
  constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
  if (product <= kLargest) return static_cast<int>(product);
  LogManager::LogError("An award of " + std::to_string(award) + " times the credit multiplier " +
                       std::to_string(AppConstants::CreditMultiplier) + " is past the largest award; capped at " +
                       std::to_string(kLargest));
  return static_cast<int>(kLargest);
}

}  // namespace

void AppConstants::Configure(const AppConfig& config) {
  // Replacing the whole State also drops the cached connection; left behind, it would keep
  // NakamaConfig answering the previous asset's server. The multipliers are not part of State and
  // keep their values.
  Current() = State{.config = config, .nakama = std::nullopt};
  LogManager::Log("AppConstants Initialised with " + std::string(AppTypeName(config.app)));
}

bool AppConstants::ConfigureFromBuildAsset() { return ConfigureFromAsset(BuildAppConfigName()); }

bool AppConstants::ConfigureFromAsset(std::string_view name) {
  std::string error;
  const auto config = LoadAppConfig(AppConfigPath(name), error);
  // A failed load returns before Configure, so the configuration already in place stays in use.
  if (!config) {
    LogManager::LogError("The app configuration cannot be read: " + error);
    return false;
  }
  Configure(*config);
  // Without a key the web service's forms go out without kw_app.
  if (config->apiKey.empty()) engine::Log::Warning("The app configuration has no apiKey; set TRESMONTE_KEY_apiKey");
  return true;
}

// Unlike Configure, this also puts the three multipliers back to 1 and unhooks the remote source,
// so one test's settings do not carry into the next.
void AppConstants::ResetForTests() {
  // Tests start from the switches every shipped app has on.
  Current() = State{.config = AppConfig{.progressivesEnabled = true, .doubleUpEnabled = true}, .nakama = std::nullopt};
  CreditMultiplier = 1;
  WheelMultiplier = 1;
  AchievementRewardMultiplier = 1;
  Remote() = {};
}

void AppConstants::SetRemoteValues(RemoteValues values) { Remote() = std::move(values); }

const AppConfig& AppConstants::Config() { return Current().config; }

int AppConstants::HourlyBonusAward() { return Multiplied(Config().hourlyBonus); }
int AppConstants::WatchVideoCoinAward() { return Multiplied(Config().watchVideoAward); }
int AppConstants::RatingAward() { return Multiplied(Config().ratingAward); }
int AppConstants::DailyAwardBonusPerDay() { return Multiplied(Config().dailyBonusAwardPerDay); }

void AppConstants::SetCreditMultiplier() {
  const int remote = RemoteInt("credit_multiplier", CreditMultiplier);
  // Zero or a negative value would take awards away instead of giving them.
  if (remote < 1) {
    LogManager::LogError("The remote credit multiplier " + std::to_string(remote) + " is below 1; keeping " +
                         std::to_string(CreditMultiplier));
    return;
  }
  CreditMultiplier = remote;
}
void AppConstants::SetWheelMultiplier() { WheelMultiplier = RemoteInt("wheel_multiplier", WheelMultiplier); }
void AppConstants::SetAchievementRewardMultiplier() {
  AchievementRewardMultiplier = RemoteInt("achievement_reward_multiplier", AchievementRewardMultiplier);
}

AppConstants::NakamaConfiguration AppConstants::GetNakamaConfigurationFrom(
    const NakamaScriptableConfig::Configuration& configuration, NakamaConfigurationType env) {
  NakamaConfiguration built{.protocol = configuration.Protocol(),
                            .server = configuration.address,
                            .port = configuration.port,
                            .key = configuration.key,
                            .env = env};
  // Plain HTTP is for the local fakes only; a remote server is never spoken to in the clear.
  if (built.protocol == "http" && !IsLoopbackHost(built.server)) {
    LogManager::LogWarning("The game server " + built.server + " is not local; using https instead of http");
    // Only the scheme changes: http on port 8080 becomes https on port 8080, so the server must
    // answer TLS on the configured port.
    built.protocol = "https";
  }
  return built;
}

AppConstants::NakamaConfiguration AppConstants::NakamaConfig() {
  State& state = Current();
  if (state.nakama) return *state.nakama;
  if (!state.config.nakamaConfig) return {};
  state.nakama = GetNakamaConfigurationFrom(state.config.nakamaConfig->ProductionConfiguration, NakamaConfigurationType::PRODUCTION);
  return *state.nakama;
}

// Site and path are joined as they are, so a configured site must not end in a slash or the result
// has two.
std::string AppConstants::Urls::PrivacyPolicy() { return Config().makerWebSite + "/privacy/"; }
std::string AppConstants::Urls::TermsOfService() { return Config().brandWebSite + "/terms/"; }
std::string AppConstants::Urls::ResponsiblePlay() { return Config().brandWebSite + "/responsible_play/"; }
std::string AppConstants::Urls::DoNotSell() { return Config().brandWebSite + "/privacy/settings/"; }
std::string AppConstants::Urls::CCPA() { return Config().brandWebSite + "/privacy/ccpa/"; }

std::string AppConstants::SettingsKeys::SeasonalPromo() {
  // A remote value of "_spring" gives "SeasonalPromo_spring"; with no source set the key is
  // "SeasonalPromo_not_set".
  return "SeasonalPromo" + RemoteString(std::string(RemoteConfig::SeasonalOffer::PromoKey), "_not_set");
}

std::string_view ApplicationInfo::VersionNumber() { return TRESMONTE_APP_VERSION; }

const std::string ApplicationInfo::BundleId = "com.orrindale.tresmonte";
