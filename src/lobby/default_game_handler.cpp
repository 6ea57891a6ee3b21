/*
 * Chooses the game to open at start and keeps the menus' game order. The two are independent:
 * DefaultGame reads stored settings on each call, while the order is built by SetGameOrder from
 * remote configuration and held in a function-local state. Waiters are released by the flag set
 * after the order is stored, so they find it filled in.
 */
#include "lobby/default_game_handler.h"

#include "engine/log.h"
#include "engine/routine.h"
#include "engine/scene_manager.h"
#include "engine/stored_settings.h"
#include "poker/core/game_management.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_constants.h"

namespace {

// An order that was read but matched no game is an empty list, which differs from none.
struct OrderState {
  std::optional<std::vector<Game>> order;
  bool initialised = false;
};

OrderState& State() {
  static OrderState state;
  return state;
}

Game ConfiguredDefaultGame() { return static_cast<Game>(AppConstants::DefaultGame()); }

// Why the start-up load cannot open a stored game; empty when it can.
std::string UnplayableReason(Game game) {
  // Comes first because the scene name needed by the next check is in this row.
  const auto info = GameManagement::GetGameLoadInfo(game);
  if (!info) return "has no catalog row";
  if (!engine::SceneManager::Instance().HasBuilder(info->sceneName)) return "has no screen in this build";
  // The app's menu could neither show nor leave a game of the other kind.
  if (IsKenoGame(game) != AppConstants::IsKenoApp()) return "is not one of this app's games";
  return {};
}

}  // namespace

Game DefaultGameHandler::DefaultGame() {
  if (!engine::StoredSettings::HasKey(kDefaultGameKey)) return ConfiguredDefaultGame();
  // The number may come from another build and match no game, so the cast value is used only after
  // the checks below.
  const auto stored = static_cast<Game>(engine::StoredSettings::GetInt(kDefaultGameKey));
  const std::string reason = UnplayableReason(stored);
  if (reason.empty()) return stored;
  engine::Log::Warning("The stored default game " + std::to_string(static_cast<int>(stored)) + " " + reason +
                       "; opening the configured default game");
  // The stored value is left alone, so the pick counts again in a build that can open it.
  return ConfiguredDefaultGame();
}

void DefaultGameHandler::ChangeUsersDefaultGame(Game game) {
  // Stored unchecked; whether the game can open is decided when it is read.
  engine::StoredSettings::SetInt(kDefaultGameKey, static_cast<int>(game));
}

void DefaultGameHandler::Init() { SetGameOrder(); }

void DefaultGameHandler::SetGameOrder() {
  const auto names = RemoteConfigManager::TryToGetAndConvertJSONWithFallback<std::vector<std::string>>(
      kGameOrderKey, GetFallbackValue(), {});
  std::vector<Game> order;
  // Names of scenes this catalog lacks are dropped; repeats are kept.
  for (const std::string& name : names)
    if (const auto game = GameManagement::GetGameFromSceneName(name)) order.push_back(*game);
  State().order = std::move(order);
  State().initialised = true;
}

const std::optional<std::vector<Game>>& DefaultGameHandler::GameOrder() { return State().order; }

bool DefaultGameHandler::Initialised() { return State().initialised; }

engine::Until DefaultGameHandler::WaitUntilInitialised() {
  return engine::Until([] { return State().initialised; });
}

std::string DefaultGameHandler::GetFallbackValue() {
  return R"(["FourCardOmbrisk","EightCard","FourCardAmbrel","FourCardGorrow","FourCardVLKeno",)"
         R"("FourCardRistane","Ondrith","FourCardGlintmark","FourCardVelmora"])";
}

void DefaultGameHandler::ResetForTests() { State() = OrderState{}; }
