#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/event.h"

// Where the app's start-up stands: the session's origin, whether the numbered start-up steps are
// done, the record of each step, and the focus lost while they ran. The start-up sequence walks
// the steps and fills this in; every feature may read it.
class EngineConfig {
public:
  enum class SessionOriginType { Organic = 0, DeepLink = 1, RemoteNotification = 2, LocalNotification = 3 };

  static constexpr int LoadSteps = 23;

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
  // Raised on the main thread with each recorded step's name.
  static engine::Event<const std::string&>& OnStartupStepLogged();
  // Raised with each origin set.
  static engine::Event<SessionOriginType>& OnSessionOriginChange();

  // Bound to a scene control: the welcome sequence or the terms dialog for a new player. The
  // start-up sequence supplies them; nothing opens before it has.
  static void OpenFirstSessionDialogs();
  static void SetFirstSessionDialogsOpener(std::function<void()> open);

  // Where numbered steps are shown: the start-up sequence names the loading screen; a test may
  // look on instead, ahead of it.
  using LoadingStateView = std::function<void(const std::string& name, int step, int steps)>;
  static void SetDefaultLoadingStateView(LoadingStateView view);
  static void SetLoadingStateView(LoadingStateView view);

  static float UnfocusedSecondsCurrent() { return unfocusedSecondsCurrent_.load(); }
  static float UnfocusedSecondsTotal() { return unfocusedSecondsTotal_.load(); }

  // The start-up sequence's record.
  static void MarkInitialised() { isInitialised_ = true; }
  static void SetValidAppVersion(bool valid) { isValidAppVersion_ = valid; }
  static void SetUnfocusedSecondsCurrent(float seconds) { unfocusedSecondsCurrent_ = seconds; }

  static void ResetForTests();

private:
  static inline bool isInitialised_ = false;
  static inline bool isValidAppVersion_ = false;
  static inline SessionOriginType origin_ = SessionOriginType::Organic;
  // Touched by LogStartupStep from any thread and by focus changes on the main thread.
  static inline std::atomic<float> unfocusedSecondsCurrent_{0};
  static inline std::atomic<float> unfocusedSecondsTotal_{0};
  static inline LoadingStateView loadingStateView_;
  static inline LoadingStateView defaultLoadingStateView_;
  static inline std::function<void()> firstSessionDialogsOpener_;
};
