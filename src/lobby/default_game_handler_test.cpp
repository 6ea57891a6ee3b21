/*
 * Checks how the default game and the game order are chosen from app configuration, stored
 * settings and remote configuration. The fixture clears the engine and three classes' static state
 * around each test, because that state outlives a test in the same process. The order tests
 * activate a remote text, run Init and read the resulting list; the last test steps frames before
 * and after Init to see when a waiting component goes on.
 */
#include "lobby/default_game_handler.h"

#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_config.h"
#include "shell/app_constants.h"

namespace {

// Notes when the game order lets it go on.
class OrderWaiter : public engine::Component {
public:
  bool resumed = false;
  void Start() override { StartRoutine(Wait()); }

private:
  engine::Routine Wait() {
    co_await DefaultGameHandler::WaitUntilInitialised();
    resumed = true;
  }
};

class DefaultGameHandlerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The engine is reset before the static state, here and in TearDown, so that no object of an
    // earlier test meets the cleared state.
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    engine::StoredSettings::UseInMemory();
    Reset();
  }
  void TearDown() override {
    engine::Engine::Reset();
    Reset();
  }
  static void Reset() {
    AppConstants::ResetForTests();
    RemoteConfigManager::ResetForTests();
    DefaultGameHandler::ResetForTests();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(0.02f);
  }
  static std::vector<Game> OrderFrom(const std::string& remoteText) {
    RemoteConfigManager::SetActivatedValues({{DefaultGameHandler::kGameOrderKey, remoteText}});
    DefaultGameHandler::Init();
    // An order that was never set comes back as a single Penwick, so it cannot pass for the empty
    // list that some checks expect.
    return DefaultGameHandler::GameOrder().value_or(std::vector<Game>{Game::Penwick});
  }
};

TEST_F(DefaultGameHandlerTest, TheStoredPickOutlivesTheRunAndAGameThatCannotOpenHereFallsBack) {
  AppConfig config = AppConstants::Config();
  config.app = AppType::Keno;
  config.defaultGame = static_cast<int>(Game::FourCardKenoNew);
  AppConstants::Configure(config);
  // FourCardKenoNew gets no builder here and is still the expected fallback.
  for (const char* scene : {"Ondrith", "Poker_SinglePlay"})
    engine::SceneManager::Instance().RegisterBuilder(scene, [](engine::Scene&) {});
  EXPECT_EQ(DefaultGameHandler::DefaultGame(), Game::FourCardKenoNew);

  DefaultGameHandler::ChangeUsersDefaultGame(Game::Ondrith);
  // Drops what the handler holds but not the stored settings, so the next read has to find the
  // pick in the store, as after a restart.
  DefaultGameHandler::ResetForTests();
  EXPECT_EQ(DefaultGameHandler::DefaultGame(), Game::Ondrith);
  EXPECT_EQ(engine::StoredSettings::GetInt(DefaultGameHandler::kDefaultGameKey), static_cast<int>(Game::Ondrith));

  // No row; a row whose screen this build lacks; a screen of the other kind of app; no game at all.
  for (const int stored : {static_cast<int>(Game::Penwick), static_cast<int>(Game::FourCardVelmoraKeno),
                           static_cast<int>(Game::SinglePlay), 999}) {
    SCOPED_TRACE(stored);
    // Writes the setting past ChangeUsersDefaultGame and without a handler reset, so DefaultGame
    // has to notice the change itself: the pick it gave last was Ondrith.
    engine::StoredSettings::SetInt(DefaultGameHandler::kDefaultGameKey, stored);
    EXPECT_EQ(DefaultGameHandler::DefaultGame(), Game::FourCardKenoNew);
  }
}

TEST_F(DefaultGameHandlerTest, TheGameOrderMapsSceneNamesKeepingRepeatsAndDroppingUnknowns) {
  // Before Init there is no order at all, which is different from the empty list that an unusable
  // remote text gives.
  EXPECT_FALSE(DefaultGameHandler::GameOrder().has_value());
  // Four names give three games: the unknown one is skipped, and EightCard stays twice in its
  // place.
  EXPECT_EQ(OrderFrom(R"(["EightCard","NoSuchScene","EightCard","Corlith"])"),
            (std::vector<Game>{Game::EightCardKeno, Game::EightCardKeno, Game::Corlith}));
  // A remote text that is present but holds no scene name gives an empty order, not the fallback.
  // Init runs again for each text, so it must replace the order set before.
  for (const char* empty : {"[]", "{}", "[1,2]", "not json"}) {
    SCOPED_TRACE(empty);
    EXPECT_TRUE(OrderFrom(empty).empty());
  }
}

TEST_F(DefaultGameHandlerTest, WithoutARemoteOrderTheNineKenoGamesComeInTheFallbackOrder) {
  DefaultGameHandler::Init();
  ASSERT_TRUE(DefaultGameHandler::Initialised());
  EXPECT_EQ(*DefaultGameHandler::GameOrder(),
            (std::vector<Game>{Game::FourCardKenoNew, Game::EightCardKeno, Game::FourCardAmbrel, Game::FourCardGorrow,
                               Game::FourCardVLKeno, Game::FourCardRistaneKeno, Game::Ondrith, Game::FourCardGLMKeno,
                               Game::FourCardVelmoraKeno}));
}

TEST_F(DefaultGameHandlerTest, AWaitOnTheOrderResumesOnceItIsSetAndAtOnceAfterwards) {
  auto& early = engine::CreateObject("Early").AddComponent<OrderWaiter>();
  // These frames give the wait a chance to end too early; nothing but Init may release it.
  Frames(3);
  EXPECT_FALSE(early.resumed);
  DefaultGameHandler::Init();
  Frames(2);
  EXPECT_TRUE(early.resumed);
  // Added after the order is set, so its wait finds the condition already met, but it still needs
  // frames to start and run.
  auto& late = engine::CreateObject("Late").AddComponent<OrderWaiter>();
  Frames(2);
  EXPECT_TRUE(late.resumed);
}

}  // namespace
