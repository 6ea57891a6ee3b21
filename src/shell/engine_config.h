#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

// The app's start-up component on the first scene's start-up object: it walks the numbered
// start-up steps behind the loading screen, then a tail of background work. It also counts the
// session, tracks focus lost during start-up, and rechecks suspension and notifications on
// every return from the background. The start routine runs once per process, on the main thread.
class EngineConfig : public engine::Component {
public:
  enum class SessionOriginType { Organic = 0, DeepLink = 1, RemoteNotification = 2, LocalNotification = 3 };

  static constexpr int LoadSteps = 23;
  static constexpr int TweenCapacity = 2000;
  static constexpr int SequenceCapacity = 200;

  // Start-up has reached its step 22.
  static bool IsInitialised() { return isInitialised_; }
  // The answer of the version check of step 24; false before it.
  static bool IsValidAppVersion() { return isValidAppVersion_; }
  static SessionOriginType Origin() { return origin_; }
  static std::string SessionOriginName(SessionOriginType origin);

  // Records one start-up step; any thread. The log work runs on the main thread in the next frame.
  static void LogStartupStep(const std::string& name);
  // Shows the step on the loading screen as step / LoadSteps, then records it. Main thread.
  static void LogStartupStep(const std::string& name, int step);
  static void SetSessionOrigin(SessionOriginType origin);
  static void CheckSuspension(bool useCachedSuspensionValue);
  static void CheckAppVersion();
  // Bound to a scene control: the welcome sequence or the terms dialog for a new player.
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

  // Where numbered steps are shown: the loading screen unless a test looks on instead.
  using LoadingStateView = std::function<void(const std::string& name, int step, int steps)>;
  static void SetLoadingStateView(LoadingStateView view);
  // What steps 19 and 21 start and wait for: Loading's first load unless a test stands in.
  struct GameLoader {
    std::function<void()> loadDefaultGame;
    std::function<engine::Routine()> waitForGameLoad;
  };
  static void SetGameLoader(GameLoader loader);

  static float UnfocusedSecondsCurrent() { return unfocusedSecondsCurrent_.load(); }
  static float UnfocusedSecondsTotal() { return unfocusedSecondsTotal_.load(); }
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

  static inline bool isInitialised_ = false;
  static inline bool isValidAppVersion_ = false;
  static inline SessionOriginType origin_ = SessionOriginType::Organic;
  // Touched by LogStartupStep from any thread and by focus changes on the main thread.
  static inline std::atomic<float> unfocusedSecondsCurrent_{0};
  static inline std::atomic<float> unfocusedSecondsTotal_{0};
  static inline LoadingStateView loadingStateView_;
  static inline GameLoader gameLoader_;
};
