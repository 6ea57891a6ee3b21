#include "shell/app_constants.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "engine/log.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/game.h"
#include "startup/shell_hooks.h"

namespace {

class AppConstantsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Reset();
    ShellHooks::Install();
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    AppConstants::ResetForTests();
    RemoteConfigManager::ResetForTests();
  }
  static AppConfig Parsed(const std::string& text) {
    std::string error;
    auto config = ParseAppConfig(text, error);
    EXPECT_TRUE(config) << error;
    return config.value_or(AppConfig{});
  }
};

TEST_F(AppConstantsTest, EveryAppsAssetLoadsAsItsOwnApp) {
  // Each app opens its own game; the keno apps a keno game.
  const Game defaultGames[] = {Game::SinglePlay, Game::Spin, Game::VL,      Game::GLM,
                               Game::FourCardKenoNew, Game::FourCardKenoNew, Game::Corlith, Game::SinglePlay};
  for (int type = 0; type <= static_cast<int>(AppType::Brasswell); ++type) {
    const std::string name(AppTypeName(static_cast<AppType>(type)));
    std::string error;
    const auto config = LoadAppConfig(AppConfigPath(name), error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->app, static_cast<AppType>(type));
    EXPECT_EQ(config->appName, name);
    EXPECT_EQ(config->defaultGame, static_cast<int>(defaultGames[type])) << name;
    EXPECT_EQ(config->startCurrency, 1000);
    EXPECT_TRUE(config->progressivesEnabled) << name;
    // Double-up follows a poker win: the keno apps have none.
    const bool kenoApp = config->app == AppType::Keno || config->app == AppType::Ombrisk;
    EXPECT_EQ(config->doubleUpEnabled, !kenoApp) << name;
    EXPECT_EQ(config->firstDefaultNotificationTime, 86000);
  }
  EXPECT_TRUE(AppConstants::ConfigureFromBuildAsset());
  EXPECT_EQ(AppConstants::AppName(), BuildAppConfigName());
  EXPECT_TRUE(AppConstants::ConfigureFromAsset("Keno"));
  EXPECT_EQ(AppConstants::App(), AppType::Keno);
  EXPECT_FALSE(AppConstants::ConfigureFromAsset("NoSuchApp"));
}

TEST_F(AppConstantsTest, AStartWithoutAnApiKeySaysSoOnce) {
  {
    engine::LogCapture log;
    ASSERT_TRUE(AppConstants::ConfigureFromBuildAsset());
    int warnings = 0;
    for (const auto& entry : log.Entries()) warnings += entry.message.find("no apiKey") != std::string::npos;
    EXPECT_EQ(warnings, 1);
  }
  setenv("TRESMONTE_KEY_apiKey", "key-1", 1);
  engine::LogCapture log;
  ASSERT_TRUE(AppConstants::ConfigureFromBuildAsset());
  unsetenv("TRESMONTE_KEY_apiKey");
  EXPECT_EQ(AppConstants::APIAppkey(), "key-1");
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "no apiKey"));
}

TEST_F(AppConstantsTest, AnOmittedFieldKeepsItsDefault) {
  const AppConfig config = Parsed(R"({"app": "Keno", "defaultGame": "ClassicKeno", "hourlyBonus": 50})");
  EXPECT_EQ(config.app, AppType::Keno);
  EXPECT_EQ(config.defaultGame, 16);
  EXPECT_EQ(config.hourlyBonus, 50);
  EXPECT_EQ(config.hourlyBonusInterval, 7200);
  EXPECT_EQ(config.dailyBonusNotificationMessage, "Daily Bonus Ready!");
  EXPECT_FALSE(config.nakamaConfig);
}

TEST_F(AppConstantsTest, AFaultyAssetIsRefusedNamingTheKey) {
  const struct {
    const char* text;
    const char* named;
  } cases[] = {
      {R"({"hourlyBonuss": 5})", "hourlyBonuss"},
      {R"({"hourlyBonus": "5"})", "hourlyBonus"},
      {R"({"hourlyBonus": 5000000000})", "hourlyBonus"},
      {R"({"doubleUpEnabled": 1})", "doubleUpEnabled"},
      {R"({"app": "Pokerr"})", "app"},
      {R"({"defaultGame": 3})", "defaultGame"},
      {R"({"adMediationKey": {"googleplay": ""}})", "googleplay"},
      {R"({"nakamaConfig": {"ProductionConfiguration": {"protocol": "FTP"}}})", "protocol"},
      {R"([1])", "app configuration"},
      {R"({"appName": )", ""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseAppConfig(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.text << " -> " << error;
  }
  std::string error;
  EXPECT_FALSE(LoadAppConfig("no/such/app.json", error));
  EXPECT_NE(error.find("no/such/app.json"), std::string::npos);
}

TEST_F(AppConstantsTest, AnEnvironmentKeyReplacesTheAssetsKey) {
  ::setenv("TRESMONTE_KEY_apiKey", "from-env", 1);
  ::setenv("TRESMONTE_KEY_adMediationKey", "mediation", 1);
  const AppConfig config = Parsed(R"({"apiKey": "in-asset", "attributionKey": "kept"})");
  ::unsetenv("TRESMONTE_KEY_apiKey");
  ::unsetenv("TRESMONTE_KEY_adMediationKey");
  EXPECT_EQ(config.apiKey, "from-env");
  EXPECT_EQ(config.adMediationKey.GetValue(), "mediation");
  EXPECT_EQ(config.attributionKey, "kept");
}

TEST_F(AppConstantsTest, OnlyThePerPlayAwardsScaleWithTheRemoteCreditMultiplier) {
  AppConstants::Configure(Parsed(R"({"hourlyBonus": 10, "watchVideoAward": 20, "ratingAward": 30,
      "dailyBonusAwardPerDay": 40, "appWelcomeAward": 50, "tutorialAward": 60, "startCurrency": 70})"));
  AppConstants::SetCreditMultiplier();
  EXPECT_EQ(AppConstants::CreditMultiplier, 1);
  EXPECT_EQ(AppConstants::HourlyBonusAward(), 10);

  RemoteConfigManager::SetActivatedValues({{"credit_multiplier", "3"}});
  AppConstants::SetCreditMultiplier();
  EXPECT_EQ(AppConstants::HourlyBonusAward(), 30);
  EXPECT_EQ(AppConstants::WatchVideoCoinAward(), 60);
  EXPECT_EQ(AppConstants::RatingAward(), 90);
  EXPECT_EQ(AppConstants::DailyAwardBonusPerDay(), 120);
  EXPECT_EQ(AppConstants::AppWelcomeAward(), 50);
  EXPECT_EQ(AppConstants::TutorialAward(), 60);
  EXPECT_EQ(AppConstants::AppStartingCurrency(), 70);

  // A key removed remotely keeps the last value.
  RemoteConfigManager::SetActivatedValues({{"credit_multiplier", "x"}});
  AppConstants::SetCreditMultiplier();
  EXPECT_EQ(AppConstants::CreditMultiplier, 3);
}

TEST_F(AppConstantsTest, ARemoteCreditMultiplierBelowOneIsRefusedAndAHugeOneCapsTheAward) {
  AppConstants::Configure(Parsed(R"({"hourlyBonus": 1000000, "watchVideoAward": 20})"));
  RemoteConfigManager::SetActivatedValues({{"credit_multiplier", "4"}});
  AppConstants::SetCreditMultiplier();
  for (const char* refused : {"0", "-3"}) {
    SCOPED_TRACE(refused);
    engine::LogCapture log;
    RemoteConfigManager::SetActivatedValues({{"credit_multiplier", refused}});
    AppConstants::SetCreditMultiplier();
    EXPECT_EQ(AppConstants::CreditMultiplier, 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "below 1"));
    EXPECT_EQ(AppConstants::WatchVideoCoinAward(), 80);
  }
  // A million times 5000 would wrap 32 bits to a negative award.
  RemoteConfigManager::SetActivatedValues({{"credit_multiplier", "5000"}});
  AppConstants::SetCreditMultiplier();
  engine::LogCapture log;
  EXPECT_EQ(AppConstants::HourlyBonusAward(), std::numeric_limits<int>::max());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "capped"));
  EXPECT_EQ(AppConstants::WatchVideoCoinAward(), 100000);
}

TEST_F(AppConstantsTest, TheGameServerIsPlainHttpOnlyOnLoopback) {
  EXPECT_EQ(AppConstants::NakamaConfig().port, 0);
  const struct {
    const char* protocol;
    const char* address;
    const char* expected;
  } cases[] = {
      {"HTTP", "127.0.0.1", "http"}, {"HTTP", "localhost", "http"}, {"HTTP", "games.example.com", "https"},
      {"HTTP", "127.example.com", "https"}, {"HTTPS", "games.example.com", "https"},
  };
  for (const auto& c : cases) {
    AppConstants::Configure(Parsed(std::string(R"({"nakamaConfig": {"ProductionConfiguration": {"protocol": ")") +
                                   c.protocol + R"(", "address": ")" + c.address + R"(", "port": 7350, "key": "k"}}})"));
    const auto built = AppConstants::NakamaConfig();
    EXPECT_EQ(built.protocol, c.expected) << c.address;
    EXPECT_EQ(built.server, c.address);
    EXPECT_EQ(built.port, 7350);
    EXPECT_EQ(built.env, AppConstants::NakamaConfigurationType::PRODUCTION);
  }
}

TEST_F(AppConstantsTest, KeysBuiltFromRemoteValuesAndSites) {
  EXPECT_EQ(AppConstants::SettingsKeys::SeasonalPromo(), "SeasonalPromo_not_set");
  RemoteConfigManager::SetActivatedValues({{"seasonal_promo_key", "_winter"}});
  EXPECT_EQ(AppConstants::SettingsKeys::SeasonalPromo(), "SeasonalPromo_winter");
  AppConstants::Configure(Parsed(R"({"brandWebSite": "https://b.example", "makerWebSite": "https://m.example"})"));
  EXPECT_EQ(AppConstants::Urls::TermsOfService(), "https://b.example/terms/");
  EXPECT_EQ(AppConstants::Urls::PrivacyPolicy(), "https://m.example/privacy/");
}

}  // namespace
