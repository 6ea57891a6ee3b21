#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "shell/loading.h"

struct GameLoadInfo;
class LoadingInterface;

// The one scene-loading coordinator: the app's first load behind the start-up screen and every
// later game load behind the loading screen, then the daily bonus and the offers that follow
// sign-in. It sits on a long-lived object beside the LoadingInterface it drives and runs the
// loads Loading is asked for. Main thread only.
class LoadingCoordinator : public engine::Component, public Loading::Coordinator {
public:
  using Callback = Loading::Callback;

  // Longest wait for sign-in before the screen hides anyway, in real seconds (scene setting).
  float signInWaitSeconds = 10.0f;

  static LoadingCoordinator* Instance() { return instance_; }
  // The remote "minimum_ram" in megabytes (0 without one).
  static int MinimumSystemMemorySize();

  void Load(const GameLoadInfo& info) override;
  void Load(const GameLoadInfo& info, float delay, Callback callback) override;
  void Load(const GameLoadInfo& info, int paytableFamily, float delay, Callback callback) override;
  void LoadGameFamily(const GameLoadInfo& info, Callback callback) override;
  void ForceLoadDailyBonus() override;
  void CheckForMoreGamesPopup() override;

  // Loads the default game's scene behind the start-up screen (the first load).
  static void LoadDefaultGame();
  // Hides the screen (quickly on the first load) and marks the first load done.
  static void CompleteLoad();
  // Ends once the lobby's game menu exists and no packaged picture is loading.
  static engine::Routine WaitForGameLoad();
  static engine::Routine WaitForRemoteConfig(Callback action);
  // Forwards start-up progress to the loading screen's bar; nothing without a loading screen.
  static void ShowLoadingState(const std::string& message, int currStep, int numSteps);

  static void AwardDailyBonusIfValid(Callback action = {});
  static void AwardHourlyBonusIfValid();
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
  bool Begin() const;
  engine::Routine LoadGameAsync(GameLoadInfo info);
  engine::Routine LoadAsync(GameLoadInfo info, bool hideOnComplete);
  engine::Routine FirstLoad();
  engine::Routine AdditiveLoad(int kind);
  engine::Routine HideOnceSignedIn();
  engine::Routine DelayedLoad(GameLoadInfo info, float delay, bool changeDefaultGame,
                              std::function<void()> beforeCallback);
  engine::Routine LoadFamily(GameLoadInfo info, Callback callback);
  static void AfterSignIn();

  static inline LoadingCoordinator* instance_ = nullptr;
  LoadingInterface* _interface = nullptr;
};
