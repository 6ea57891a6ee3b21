/*
 * Runs the app's load sequences as routines on a component that survives scene changes. A game
 * load marks Loading busy, shows the load screen or runs FirstLoad the first time, replaces the
 * scene and finally hides the screen. The first load also registers AfterSignIn, which waits for
 * remote configuration and then shows the daily bonus or the offers. Progress flags live in
 * Loading, while static callbacks find the component through instance_. Awake must come before any
 * load, because it registers the coordinator with Loading.
 */
#include "startup/loading_coordinator.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/app_investigator_bridge.h"
#include "economy/daily_bonus_controller.h"
#include "economy/daily_bonus_system.h"
#include "economy/hourly_bonus_system.h"
#include "economy/promo_manager.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "lobby/default_game_handler.h"
#include "poker/core/game_data.h"
#include "poker/core/game_management.h"
#include "lobby/game_menu.h"
#include "lobby/more_games_popup_dialog.h"
#include "lobby/more_games_toggle.h"
#include "lobby/notification_dialog.h"
#include "lobby/poker_game_menu.h"
#include "lobby/scene_management.h"
#include "lobby/tutorial_prompt_dialog.h"
#include "platform/device_info.h"
#include "poker/core/paytable.h"
#include "services/telemetry/notification_permissions.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/crash_report_settings.h"
#include "services/web/federated_user_system.h"
#include "services/web/player_suspension_manager.h"
#include "services/web/user_data.h"
#include "shell/addressable_sprite_loader.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "shell/loading_interface.h"
#include "shell/log_manager.h"
#include "shell/streaming_scene_controller.h"
#include "poker/round/tutorial.h"

namespace {

// Time the new scene gets after it is reported up, before the load screen may hide.
constexpr float kSettleSeconds = 0.3f;

// Settings that do not belong to one component instance. An empty function means the real service
// is asked.
struct CoordinatorState {
  std::string remoteServicesProjectId;
  LoadingCoordinator::SuspensionCheck suspensionCheck;
  LoadingCoordinator::SignInGate signInGate;
};

CoordinatorState& State() {
  static CoordinatorState state;
  return state;
}

// The argument true is passed to the override as well, so both answer the same question.
bool IsSuspendedCached() {
  const auto& check = State().suspensionCheck;
  return check ? check(true) : PlayerSuspensionManager::IsSuspended(true);
}

// The action may run during this call or much later, so callers must not hand it anything that
// dies with their own scope.
void CallWhenSignedIn(std::function<void()> action) {
  const auto& gate = State().signInGate;
  if (gate) {
    gate(std::move(action));
  } else {
    FederatedUserSystem::CallWhenInitialised(std::move(action));
  }
}

bool IsFirstSession() { return UserData::GetSessionCount() == 1; }

void PlayLobbyMusic() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayLobbyBackgroundMusic(true);
}

// What follows a collected daily bonus: the tutorial prompt, then the permission ask or offers.
// A prompt that offers a left tutorial again holds the offers back: declining it opens them, and
// accepting must not have them open over the tutorial.
void AfterDailyBonusCollected(const LoadingCoordinator::Callback& action) {
  // The caller's action runs first, while the bonus still counts as showing; the flag is cleared
  // before any follow-up dialog is pushed.
  if (action) action();
  DailyBonusSystem::OnBonusAwarded();
  Loading::SetShowingDailyBonus(false);
  // Read once before any push, so the prompt and the offers are decided on the same answer.
  const bool offerAgain = TutorialPromptDialog::InterruptedTutorialWaiting();
  if (offerAgain ||
      (TutorialPromptDialog::Enabled() && !Tutorial::TutorialCompleted() && TutorialPromptDialog::DisplayStage() == 1))
    DialogSystem::Push<TutorialPromptDialog>(DialogSystem::OpenMethod::Stack);
  // Offers appear only when no permission request needs asking. With a request waiting, stage 1
  // asks for it, and any other stage shows neither the ask nor the offers.
  if (!NotificationPermissions::NotificationDialogEnabled() || !NotificationPermissions::PermissionRequestWaiting()) {
    if (!offerAgain) PromoManager::ShowValidPromos();
  } else if (NotificationPermissions::NotificationDialogDisplayStage() == 1) {
    DialogSystem::Push<NotificationDialog>(DialogSystem::OpenMethod::Stack);
  }
}

}  // namespace

// The default of 0 lets every device that reports a positive memory size pass the check in
// LoadAsync.
int LoadingCoordinator::MinimumSystemMemorySize() { return RemoteConfigManager::GetInt("minimum_ram", 0); }

// Loading has refused a load while another runs; this refuses one it cannot run itself.
bool LoadingCoordinator::Begin() const {
  if (!IsActiveAndEnabled()) {
    LogManager::LogError("Loading: no loading coordinator to run the load");
    return false;
  }
  return true;
}

// The plain load hides the screen as soon as sign-in allows and stores no callback.
void LoadingCoordinator::Load(const GameLoadInfo& info) {
  if (!Begin()) return;
  Loading::SetIsLoading(true);
  StartRoutine(LoadGameAsync(info));
}

void LoadingCoordinator::Load(const GameLoadInfo& info, float delay, Callback callback) {
  if (!Begin()) return;
  Loading::SetIsLoading(true);
  Loading::SetLoadingCallback(std::move(callback));
  // The flag true makes the loaded game the user's default once everything is done.
  StartRoutine(DelayedLoad(info, delay, true, {}));
}

void LoadingCoordinator::Load(const GameLoadInfo& info, int paytableFamily, float delay, Callback callback) {
  if (!Begin()) return;
  Loading::SetIsLoading(true);
  Loading::SetLoadingCallback(std::move(callback));
  const auto family = static_cast<Paytable::FamilyType>(paytableFamily);
  // Runs before the stored callback, so that callback finds the family's paytable already
  // requested. The user's default game is left unchanged here, unlike in the overload above.
  StartRoutine(DelayedLoad(info, delay, false, [family] {
    if (PokerGameMenu* menu = PokerGameMenu::Instance()) menu->LoadDefaultPaytable(family, true);
  }));
}

void LoadingCoordinator::LoadGameFamily(const GameLoadInfo& info, Callback callback) {
  if (!Begin()) return;
  StartRoutine(LoadFamily(info, std::move(callback)));
}

void LoadingCoordinator::LoadDefaultGame() {
  const Game game = DefaultGameHandler::DefaultGame();
  const auto info = GameManagement::GetGameLoadInfo(game);
  if (!info) {
    LogManager::LogError("Loading: the catalog has no row for the default game " + std::string(GameName(game)));
    return;
  }
  // Goes through Loading rather than the member Load, so the refusal of a second load applies here
  // too.
  Loading::Load(*info);
}

// The routines take the load info by value, because they continue after the caller's reference may
// have ended.
engine::Routine LoadingCoordinator::LoadGameAsync(GameLoadInfo info) {
  co_await LoadAsync(info, true);
  co_await WaitForGameLoad();
}

// The common part of the game loads: screen or first-time work, scene change, then a short
// settling time. With hideOnComplete false the caller must hide the screen itself, as DelayedLoad
// does.
engine::Routine LoadingCoordinator::LoadAsync(GameLoadInfo info, bool hideOnComplete) {
  Loading::SetGameSceneUp(false);
  if (Loading::FirstSceneLoaded()) {
    Loading::SetDefaultGameLoaded(true);
    if (_interface) co_await _interface->ShowLoadScreen(info.game);
  } else {
    co_await FirstLoad();
    // A device at or below the minimum stops before its default game: with a minimum of 2000, a
    // size of 2000 stops and 2001 goes on. The screen is still completed, so the app does not stay
    // behind it.
    if (platform::DeviceInfo::SystemMemorySize() <= MinimumSystemMemorySize()) {
      Loading::SetDefaultGameLoaded(false);
      CompleteLoad();
      co_return;
    }
  }
  engine::SceneManager& scenes = engine::Engine::Instance().Scenes();
  // Both loads replace what is open; the flush scene stands between the old game and the new one,
  // and only the game scene is awaited.
  scenes.Load(SceneManagement::GetSceneName(SceneManagement::Scene::MemoryFlush), engine::LoadMode::Single);
  const auto operation = scenes.Load(info.sceneName, engine::LoadMode::Single);
  co_await *operation;
  CrashReportSettings::SetGame(info.game);
  co_await engine::NextFrame();
  Loading::SetGameSceneUp(true);
  co_await engine::Seconds(kSettleSeconds);
  if (hideOnComplete) co_await HideOnceSignedIn();
}

// The bonus is decided before the scenes load, because the flag set here later determines whether
// the lobby music starts and which branch AfterSignIn takes. A first session skips the bonus
// altogether.
engine::Routine LoadingCoordinator::FirstLoad() {
  if (!IsFirstSession()) {
    DailyBonusSystem::CheckBonusValidity();
    if (DailyBonusSystem::AwardBonus()) Loading::SetShowingDailyBonus(true);
  }
  co_await AdditiveLoad(static_cast<int>(StreamingSceneController::AdditiveSceneType::GameMenu));
  co_await AdditiveLoad(static_cast<int>(StreamingSceneController::AdditiveSceneType::DailyBonus));
  co_await engine::NextFrame();
  if (!Loading::IsShowingDailyBonus()) PlayLobbyMusic();
  // Registered only after both additive scenes have come and gone, so no follow-up dialog is
  // opened from here while they load.
  CallWhenSignedIn(AfterSignIn);
}

engine::Routine LoadingCoordinator::AdditiveLoad(int kind) {
  const auto type = static_cast<StreamingSceneController::AdditiveSceneType>(kind);
  // The scene is loaded, kept for one frame and unloaded again; FirstLoad awaits each call, so its
  // two scenes are handled one after the other.
  co_await StreamingSceneController::LoadAdditiveScene(type);
  co_await engine::NextFrame();
  co_await StreamingSceneController::UnloadAdditiveScene(type);
}

// The screen hides once sign-in has initialised, or after signInWaitSeconds without it, so a
// sign-in that never answers cannot hold the app behind the loading screen.
engine::Routine LoadingCoordinator::HideOnceSignedIn() {
  // Shared between the routine and the sign-in callback, which may arrive long after the routine
  // has ended. Whichever sets it first completes the load, and the other then does nothing.
  auto done = std::make_shared<bool>(false);
  CallWhenSignedIn([done] {
    if (*done) return;
    *done = true;
    CompleteLoad();
  });
  // If sign-in was ready already, the callback has run inside the call above and no waiting is
  // needed.
  if (*done) co_return;
  co_await engine::RealSeconds(signInWaitSeconds);
  if (*done) co_return;
  *done = true;
  LogManager::LogError("Loading: sign-in not initialised after " + std::to_string(signInWaitSeconds) +
                       " s; hiding the loading screen");
  CompleteLoad();
}

// The order matters to the callback: it runs with the game menu present and sprites loaded, but
// before the screen hides. The last-loaded name and the default game are updated only afterwards.
engine::Routine LoadingCoordinator::DelayedLoad(GameLoadInfo info, float delay, bool changeDefaultGame,
                                                std::function<void()> beforeCallback) {
  co_await engine::Seconds(delay);
  co_await LoadAsync(info, false);
  co_await WaitForGameLoad();
  if (beforeCallback) beforeCallback();
  Loading::InvokeLoadingCallback();
  co_await engine::NextFrame();
  Loading::SetLastLoadedGameString(std::string(GameName(info.game)));
  if (_interface) {
    _interface->HideLoadingScreen(false);
  } else {
    // With no screen to hide, completion is reported directly; otherwise the load would have
    // nothing to end it.
    Loading::LoadScreenComplete();
  }
  if (changeDefaultGame) DefaultGameHandler::ChangeUsersDefaultGame(info.game);
}

// Loads no scene itself: the callback does the switch while the load screen covers it. The busy
// flag is set here, not in LoadGameFamily.
engine::Routine LoadingCoordinator::LoadFamily(GameLoadInfo info, Callback callback) {
  Loading::SetIsLoading(true);
  if (_interface) co_await _interface->ShowLoadScreen(info.game);
  if (callback) callback();
  if (_interface) {
    _interface->HideLoadingScreen(false);
  } else {
    Loading::LoadScreenComplete();
  }
}

// Static, so the sign-in callback can call it even after the coordinator is gone; the screen is
// then skipped and completion reported directly.
void LoadingCoordinator::CompleteLoad() {
  LoadingInterface* screen = instance_ ? instance_->_interface : nullptr;
  // Read before the mark below; afterwards it would always be false and the screen would never
  // learn that this was the first load.
  const bool firstLoad = !Loading::FirstSceneLoaded();
  Loading::MarkFirstSceneLoaded();
  if (screen) {
    screen->HideLoadingScreen(firstLoad);
  } else {
    Loading::LoadScreenComplete();
  }
}

// Waits for the menu first and the sprites second, so sprite loads begun while the menu comes up
// are waited for too.
engine::Routine LoadingCoordinator::WaitForGameLoad() {
  co_await engine::Until([] { return GameMenu::Instance() != nullptr; });
  co_await engine::While([] { return AddressableSpriteLoadManager::IsLoadingSprites(); });
}

engine::Routine LoadingCoordinator::WaitForRemoteConfig(Callback action) {
  engine::Until ready = RemoteConfigManager::WaitUntilReady();
  co_await ready;
  if (action) action();
}

void LoadingCoordinator::ShowLoadingState(const std::string& message, int currStep, int numSteps) {
  if (instance_ && instance_->_interface) instance_->_interface->ShowLoadingState(message, currStep, numSteps);
}

void LoadingCoordinator::AfterSignIn() {
  // Sign-in may answer after the coordinator was destroyed or disabled, when there is nothing to
  // run the routine on.
  if (!instance_ || !instance_->IsActiveAndEnabled()) return;
  instance_->StartRoutine(WaitForRemoteConfig([] {
    // A suspended player gets none of what follows: no bonus, tutorial prompt, offers or popup.
    if (IsSuspendedCached()) return;
    // With a bonus due, the offers are left to AfterDailyBonusCollected, so they do not open over
    // it.
    if (Loading::IsShowingDailyBonus()) {
      AwardDailyBonusIfValid();
    } else if (!IsFirstSession()) {
      // A tutorial left unfinished is offered again in the offers' place; declining opens them.
      if (TutorialPromptDialog::InterruptedTutorialWaiting()) {
        DialogSystem::Push<TutorialPromptDialog>(DialogSystem::OpenMethod::Stack);
      } else {
        PromoManager::ShowValidPromos();
      }
      Loading::CheckForMoreGamesPopup();
    }
    // Matches "dev" in lower case anywhere in the id, so "game-dev-1" opens the warning and
    // "game-DEV" does not.
    if (State().remoteServicesProjectId.find("dev") != std::string::npos) OpenDevEnvironmentWarningDialog();
  }));
}

void LoadingCoordinator::AwardDailyBonusIfValid(Callback action) {
  if (IsFirstSession()) {
    LogManager::Log("Session 1. Don't check bonus");
    return;
  }
  // The bonus is asked for afresh instead of trusting the flag from FirstLoad, since time may have
  // passed or the app may have been resumed.
  Loading::SetShowingDailyBonus(DailyBonusSystem::AwardBonus());
  LogManager::Log(std::string("Bonus Ready? ") + (Loading::IsShowingDailyBonus() ? "True" : "False"));
  if (!Loading::IsShowingDailyBonus()) return;
  DailyBonusController* controller = DailyBonusController::Instance();
  if (!controller || !controller->IsActiveAndEnabled()) {
    // Nothing can show the bonus: keep it due for later rather than hold the app uninitialised.
    LogManager::LogError("Loading: no daily bonus controller to show the daily bonus");
    Loading::SetShowingDailyBonus(false);
    return;
  }
  // The flag stays set until the player collects and AfterDailyBonusCollected clears it.
  controller->AwardBonus(DailyBonusSystem::DailyStreak(), [action] { AfterDailyBonusCollected(action); });
}

void LoadingCoordinator::AwardHourlyBonusIfValid() { HourlyBonusSystem::CheckBonus(); }

void LoadingCoordinator::ForceLoadDailyBonus() {
  DailyBonusSystem::CheckBonusValidity();
  AwardDailyBonusIfValid();
}

// Opens at most one popup, for the first eligible toggle in remote order. If the first is
// inactive, the second names an installed app and the third a missing one, the third is shown.
void LoadingCoordinator::CheckForMoreGamesPopup() {
  AppInvestigatorBridge* bridge = AppInvestigatorBridge::Instance();
  if (!bridge || !RemoteConfigManager::IsInitialised()) return;
  // A missing or unusable value falls back to an empty list, which opens nothing.
  const auto toggles = RemoteConfigManager::TryToGetAndConvertJSON<std::vector<MoreGamesToggle>>(
      std::string(AppConstants::RemoteConfig::CrossPromo::PopupKey), {});
  for (const MoreGamesToggle& toggle : toggles) {
    if (!toggle.Active) continue;
    const auto& apps = bridge->appData;
    const auto app = std::find_if(apps.begin(), apps.end(),
                                  [&toggle](const AppData& record) { return record.RemoteConfigName == toggle.Name; });
    // Skips a toggle whose name matches no known app as well as one whose app is already
    // installed.
    if (app == apps.end() || AppInvestigatorBridge::IsPackageInstalled(app->AndroidBundleId)) continue;
    // Copied, because the dialog is queued and may be built after the bridge's list has changed.
    const AppData record = *app;
    DialogSystem::Push<MoreGamesPopupDialog>(
        DialogSystem::OpenMethod::Queue, [record](MoreGamesPopupDialog& dialog) { dialog.BuildGameList(record); });
    return;
  }
}

void LoadingCoordinator::OpenDevEnvironmentWarningDialog() {
  DialogSystem::OpenGenericDialog(
      "DEVELOPMENT ENVIRONMENT",
      "THIS BUILD USES THE DEVELOPMENT ENVIRONMENT OF THE REMOTE SERVICES PLATFORM. DO NOT RELEASE.",
      DialogSystem::OpenMethod::Stack);
}

// The last line of the message compares this device with the threshold: a size of 3000 and a
// minimum of 2000 end it with "3000/2000."
void LoadingCoordinator::OpenDebugWarningDialog() {
  DialogSystem::OpenGenericDialog("DEBUG BUILD",
                                  "THIS IS A DEBUG BUILD, DO NOT RELEASE.\n\nMEMORY FOR BACKGROUND LOAD: " +
                                      std::to_string(platform::DeviceInfo::SystemMemorySize()) + "/" +
                                      std::to_string(MinimumSystemMemorySize()) + ".",
                                  DialogSystem::OpenMethod::Stack);
}

// AfterSignIn reads the id when its wait ends, so it has to be set before then for the warning to
// appear.
void LoadingCoordinator::SetRemoteServicesProjectId(std::string projectId) {
  State().remoteServicesProjectId = std::move(projectId);
}

// Passing an empty function brings back the real suspension check.
void LoadingCoordinator::SetSuspensionCheckForTests(SuspensionCheck check) {
  State().suspensionCheck = std::move(check);
}
void LoadingCoordinator::SetSignInGateForTests(SignInGate gate) { State().signInGate = std::move(gate); }

void LoadingCoordinator::Awake() {
  instance_ = this;
  // The screen is optional; the routines test the pointer before each use.
  _interface = GetComponent<LoadingInterface>();
  Loading::SetCoordinator(this);
}

// The game loads replace the open scenes, and without this the coordinator would go with them
// while its own routine is still running.
void LoadingCoordinator::Start() { Object().DontDestroyOnLoad(); }

void LoadingCoordinator::OnDestroy() {
  // Cleared only if it still points here, so destroying an old coordinator does not drop a newer
  // one.
  if (instance_ == this) instance_ = nullptr;
  Loading::ClearCoordinator(this);
}

void LoadingCoordinator::OnApplicationPause(bool paused) {
  // Acts only on resume, and only once the app is initialised, so a pause during the first load
  // does not award a bonus early.
  if (paused || !Loading::IsAppInitialised()) return;
  // A suspended player gets no bonuses on resume either, as on the first load.
  if (IsSuspendedCached()) return;
  // The validity check comes before the award, in the same order as in FirstLoad and
  // ForceLoadDailyBonus.
  DailyBonusSystem::CheckBonusValidity();
  AwardDailyBonusIfValid();
  HourlyBonusSystem::CheckBonus();
}

void LoadingCoordinator::ResetForTests() {
  instance_ = nullptr;
  // Drops the project id and both test hooks together.
  State() = CoordinatorState{};
}
