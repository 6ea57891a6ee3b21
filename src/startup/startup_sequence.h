#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

// The app's start-up component on the first scene's start-up object: it walks the numbered
// start-up steps behind the loading screen, then a tail of background work, and records them in
// EngineConfig. It also counts the session, tracks focus lost during start-up, and rechecks
// suspension and notifications on every return from the background. The start routine runs once
// per process, on the main thread.
class StartupSequence : public engine::Component {
public:
  static constexpr int TweenCapacity = 2000;
  static constexpr int SequenceCapacity = 200;

  static void CheckSuspension(bool useCachedSuspensionValue);
  static void CheckAppVersion();
  // The welcome sequence or the terms dialog for a new player.
  static void OpenFirstSessionDialogs();

  // Scene settings.
  float longStartupThreshold = 10;
  // The remote-services platform check may never answer; past this many real seconds start-up
  // treats the platform as missing.
  float firebaseWaitSeconds = 10;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool pause) override;

  // The start steps; public so a test can run them on its own component.
  engine::Routine StartSequence();
  engine::Routine RequestNotificationPermissions();

  // What steps 19 and 21 start and wait for: the first load unless a test stands in.
  struct GameLoader {
    std::function<void()> loadDefaultGame;
    std::function<engine::Routine()> waitForGameLoad;
  };
  static void SetGameLoader(GameLoader loader);

  static void ResetForTests();

private:
  static engine::Routine WaitForDefaultGame();
  void InitAnalytics();
  engine::Routine RequestAppTrackingAuthorization();
  void EnablePurchasing();
  engine::Routine InitFirebase();
  void PreloadSettingsContent();
  static void ConfigureEngineParameters();
  static void UpdateEventSystemSettings();
  static void UpdateSoundSettings();
  static void SetupAppSpecificConfigurations();
  static void OnResumeApplication();

  std::int64_t focusLostTimestamp = 0;
  bool trackUnfocusedTime = false;
  // Tells the hang watchdog which scene the main loop is in.
  engine::Subscription sceneNote_;
  engine::Subscription notificationOpened_;
  // Analytics hears of each start-up step and session origin.
  engine::Subscription stepLogged_;
  engine::Subscription originChanged_;

  static inline GameLoader gameLoader_;
};
