/*
 * Runs the keno game menu: it hides games that cannot be offered, sorts the entries once the game
 * order is known, and turns a press into a game load. A press goes from the entry to the menu,
 * which moves the highlight, starts the load and closes itself when the load's callback arrives.
 * ActiveGameItem and GamePressed carry the last pick over to later presses and to the last-played
 * log text.
 */
#include "lobby/keno_game_menu.h"

#include <set>

#include "economy/progressive_manager.h"
#include "economy/xp_level_data.h"
#include "economy/xp_manager.h"
#include "engine/button.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "lobby/default_game_handler.h"
#include "poker/core/game_management.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/track.h"
#include "services/web/user_data.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/loading.h"

bool GameCanBeOffered(Game game, const char* sceneName) {
  const GameData* row = GameManagement::GetGameData(game);
  // A null scene name counts as not built; DisableUnavailableGames passes null for a game without
  // a row.
  const bool built = sceneName && engine::SceneManager::Instance().HasBuilder(sceneName);
  if (row && row->IsAvailable && built) return true;
  static std::set<Game> logged;
  // The set lives for the whole run and is shared by all callers; insert reports true only for a
  // game not yet in it, which limits the message to once a game.
  if (logged.insert(game).second)
    engine::Log::Info("disabling " + std::string(GameName(game)) +
                      (row && row->IsAvailable ? " as its screen is not built" : " as it is set to NOT available in GameData"));
  return false;
}

void GameMenuItem::SetActiveGame(bool active) {
  if (highlight) highlight->SetActive(active);
}

void KenoGameMenuItem::OnEnable() {
  // While the jackpots are off, the marker keeps the state it already has.
  if (progressivesDisplay && ProgressiveManager::Enabled())
    progressivesDisplay->SetActive(GameManagement::GameHasProgressives(game));
}

void KenoGameMenuButton::Start() {
  btn = Object().GetComponent<engine::Button>();
  if (btn) click_ = btn->onClick.Subscribe([this] { OnPressed(); });
}

void KenoGameMenuItem::ButtonPressed() {
  // Checked here as well as in GameMenuItemPressed, so that a press during a load makes no click
  // sound either.
  if (Loading::IsLoading()) return;
  if (AppAudio* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  if (KenoGameMenu* menu = KenoGameMenu::Instance()) menu->GameMenuItemPressed(*this);
}

engine::Event<const GameMenuGroup*>& KenoGameMenu::OnGamesReOrdered() {
  static engine::Event<const GameMenuGroup*> event;
  return event;
}

void KenoGameMenu::Start() {
  GameMenu::Start();
  if (!GameInfoButton) return;
  GameInfoButton->SetActive(RemoteConfigManager::GetFeatureEnabled("game_info_dialog", false));
  StartRoutine(ReOrderGames());
}

// The order is read only after the handler is initialised. For example, siblings A, B, C with the
// order C, A, B become B, A, C, then A, C, B, then C, A, B as A, B and C are moved in turn.
engine::Routine KenoGameMenu::ReOrderGames() {
  co_await DefaultGameHandler::WaitUntilInitialised();
  const auto& order = DefaultGameHandler::GameOrder();
  // Without an order the entries stay as they are and the reordered event is not raised.
  if (!order) co_return;
  // Entries move in their own order, each to every place of its game in turn.
  for (KenoGameMenuItem* item : games)
    for (std::size_t place = 0; place < order->size(); ++place)
      if ((*order)[place] == item->game) item->Object().SetSiblingIndex(static_cast<int>(place));
  OnGamesReOrdered().Raise(nullptr);
}

void KenoGameMenu::UpdateHighlightedGameMenuItem() {
  // A new player's first menu marks nothing until a pick.
  if (UserData::GetSessionCount() == 1) return;
  const Game current = CurrentGame();
  for (KenoGameMenuItem* item : games) item->SetActiveGame(item->game == current);
}

void KenoGameMenu::DisableUnavailableGames() {
  for (KenoGameMenuItem* item : games) {
    const GameData* row = GameManagement::GetGameData(item->game);
    item->Object().SetActive(GameCanBeOffered(item->game, row ? row->SceneName.c_str() : nullptr));
  }
}

void KenoGameMenu::GameMenuItemPressed(KenoGameMenuItem& item) {
  if (Loading::IsLoading()) return;
  // Set ahead of the early returns below, because GetLastPlayedLog reports "None" until it is
  // true.
  GamePressed = true;
  OnLoadGame();
  // The current game alone does not prove that a game was loaded, so both are asked before the
  // press is treated as a mere close.
  if (item.game == CurrentGame() && Loading::DefaultGameLoaded()) {
    ActiveGameItem = &item;
    item.SetActiveGame(true);
    Close();
    return;
  }
  if (ActiveGameItem) {
    ActiveGameItem->SetActiveGame(false);
  } else {
    // Before the first press the highlight comes from UpdateHighlightedGameMenuItem, which does
    // not record an active entry, so all entries are cleared.
    for (KenoGameMenuItem* each : games) each->SetActiveGame(false);
  }
  ActiveGameItem = &item;
  item.SetActiveGame(true);
  const std::optional<GameLoadInfo> info = GameManagement::GetGameLoadInfo(item.game);
  if (!info) return;
  KenoGameMenuItem* pressed = &item;
  Loading::Load(*info, 0.0f, [pressed] {
    // The menu is looked up again because it may be gone by the time the load finishes.
    KenoGameMenu* menu = Instance();
    if (!menu) return;
    menu->StartRoutine(menu->UpdateAfter());
    menu->LogGameStart(*pressed);
    menu->Close();
  });
}

void KenoGameMenu::LogGameStart(const KenoGameMenuItem& item) {
  (void)item;
  // Called after the load, so CurrentGame names the game that was just started. Without level data
  // no event is sent.
  if (const XPLevelData* level = XPManager::GetCurrentLevelData())
    Track::LogStartGameEvent(level->levelNumber, "keno", std::string(GameName(CurrentGame())));
}

std::string KenoGameMenu::GetLastPlayedLog() const {
  const GameData* row = GamePressed && ActiveGameItem ? GameManagement::GetGameData(ActiveGameItem->game) : nullptr;
  return row ? row->FormattedName : "None";
}
