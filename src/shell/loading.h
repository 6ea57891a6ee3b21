#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "poker/core/game_data.h"
#include "poker/core/paytable.h"

class LoadingInterface;

// The one scene-loading coordinator: the app's first load behind the start-up screen and every
// later game load behind the loading screen. It sits on a long-lived object beside the
// LoadingInterface it drives. A load asked for while another runs is dropped and its callback
// never runs. Main thread only.
class Loading : public engine::Component {
public:
  using Callback = std::function<void()>;

  // Longest wait for sign-in before the screen hides anyway, in real seconds (scene setting).
  float signInWaitSeconds = 10.0f;

  static Loading* Instance() { return instance_; }
  // The first load has completed and no daily bonus is showing.
  static bool IsAppInitialised();
  static bool IsLoading();
  // Raised with the new value before it is stored, so a handler still reads the old IsLoading.
  static engine::Event<bool>& OnLoadStateChange();
  static bool IsShowingDailyBonus();
  static void SetShowingDailyBonus(bool showing);
  static bool ShowingDailyBonus() { return IsShowingDailyBonus(); }
  // The Game member name of the last game a delayed load loaded; "None" before.
  static const std::string& LastLoadedGameString();
  // False only after the first load left the game out for want of memory.
  static bool DefaultGameLoaded();
  // The remote "minimum_ram" in megabytes (0 without one).
  static int MinimumSystemMemorySize();

  // Loads the game's scene behind the loading screen, which hides once sign-in has initialised.
  static void Load(const GameLoadInfo& info);
  // After delay seconds loads the game's scene; callback runs once the game menu and pictures are
  // ready, before the screen hides.
  static void Load(const GameLoadInfo& info, float delay, Callback callback);
  // As the delayed load, then switches the poker menu to the family's paytable.
  static void Load(const GameLoadInfo& info, Paytable::FamilyType family, float delay, Callback callback);
  // Shows the loading screen over the current scene, runs callback and hides it again.
  static void LoadGameFamily(const GameLoadInfo& info, Callback callback);
  // Loads the default game's scene behind the start-up screen (the first load).
  static void LoadDefaultGame();

  // Hides the screen (quickly on the first load) and marks the first load done.
  static void CompleteLoad();
  // The loading screen's fade-out has ended: the load is over; its callback runs.
  static void LoadScreenComplete();
  // Ends once the lobby's game menu exists and no packaged picture is loading.
  static engine::Routine WaitForGameLoad();
  // Ends once the scene of the game load in progress is up; at once when no load runs (none
  // began, or it left the game scene out for lack of memory).
  static engine::Routine WaitForGameScene();
  static engine::Routine WaitForInit(Callback action);
  static engine::Routine WaitForRemoteConfig(Callback action);
  // Forwards start-up progress to the loading screen's bar; nothing without a loading screen.
  static void ShowLoadingState(const std::string& message, int currStep, int numSteps);

  static void AwardDailyBonusIfValid(Callback action = {});
  static void AwardHourlyBonusIfValid();
  static void ForceLoadDailyBonus();
  // Offers at most one sibling app that is not installed, as remote configuration lists them.
  static void CheckForMoreGamesPopup();
  static void OpenDevEnvironmentWarningDialog();
  static void OpenDebugWarningDialog();

  // The remote-services platform's project id (set once that platform is set up); a "dev" id
  // gets the development-environment warning after sign-in.
  static void SetRemoteServicesProjectId(std::string projectId);

  // The suspension check; tests replace it (the default asks PlayerSuspensionManager).
  using SuspensionCheck = std::function<bool(bool useCachedValue)>;
  static void SetSuspensionCheckForTests(SuspensionCheck check);
  // How work waits for sign-in; tests replace it (the default is FederatedUserSystem's).
  using SignInGate = std::function<void(std::function<void()>)>;
  static void SetSignInGateForTests(SignInGate gate);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  static void ResetForTests();

private:
  static void SetIsLoading(bool loading);
  static bool Begin();
  engine::Routine LoadGameAsync(GameLoadInfo info);
  engine::Routine LoadAsync(GameLoadInfo info, bool hideOnComplete);
  engine::Routine FirstLoad();
  engine::Routine AdditiveLoad(int kind);
  engine::Routine HideOnceSignedIn();
  engine::Routine DelayedLoad(GameLoadInfo info, float delay, bool changeDefaultGame,
                              std::function<void()> beforeCallback);
  engine::Routine LoadFamily(GameLoadInfo info, Callback callback);
  static void AfterSignIn();
  static void InvokeLoadingCallback();

  static inline Loading* instance_ = nullptr;
  LoadingInterface* _interface = nullptr;
};
