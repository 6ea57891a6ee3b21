/*
 * Keeps the start-up state in static members and reports its changes. A numbered step goes to the
 * loading view first and then to the plain overload, which queues the logging, the diagnostics and
 * the event for the main thread. The same call moves the pending unfocused seconds into the total
 * that the queued work subtracts.
 */
#include "shell/engine_config.h"

#include <fmt/format.h>

#include "engine/main_thread_dispatcher.h"
#include "engine/time.h"
#include "shell/log_manager.h"
#include "shell/startup_diagnostics.h"

std::string EngineConfig::SessionOriginName(SessionOriginType origin) {
  switch (origin) {
    case SessionOriginType::Organic: return "Organic";
    case SessionOriginType::DeepLink: return "DeepLink";
    case SessionOriginType::RemoteNotification: return "RemoteNotification";
    case SessionOriginType::LocalNotification: return "LocalNotification";
  }
  // A value outside the four names becomes its number as text, so 7 gives "7".
  return std::to_string(static_cast<int>(origin));
}

void EngineConfig::LogStartupStep(const std::string& name) {
  // Each step's time leaves out all focus lost so far, as the start-up time of step 22 does.
  engine::MainThreadDispatcher::Instance().Enqueue([name] {
    // The total is read when the queued work runs: 12 s since start-up with 3 s unfocused logs 9.
    const float t = static_cast<float>(engine::Time::RealtimeSinceStartup()) - unfocusedSecondsTotal_.load();
    LogManager::Log(fmt::format("STARTUP STEP: {0} {1}", name, t));
    StartupDiagnostics::AddLog(name, t);
    OnStartupStepLogged().Raise(name);
  });
  // Exchange takes the pending seconds and zeroes them in one atomic step, so two threads
  // recording steps at once cannot both add the same seconds.
  const float folded = unfocusedSecondsCurrent_.exchange(0.0f);
  unfocusedSecondsTotal_.fetch_add(folded);
}

void EngineConfig::LogStartupStep(const std::string& name, int step) {
  // A view set through SetLoadingStateView wins whichever was set first; setting an empty one
  // brings the default back.
  const LoadingStateView& view = loadingStateView_ ? loadingStateView_ : defaultLoadingStateView_;
  if (view) view(name, step, LoadSteps);
  LogStartupStep(name);
}

void EngineConfig::SetDefaultLoadingStateView(LoadingStateView view) { defaultLoadingStateView_ = std::move(view); }
void EngineConfig::SetLoadingStateView(LoadingStateView view) { loadingStateView_ = std::move(view); }

void EngineConfig::SetSessionOrigin(SessionOriginType origin) {
  // Stored before the event is raised, so a listener that calls Origin() sees the new value.
  origin_ = origin;
  const std::string name = SessionOriginName(origin);
  OnSessionOriginChange().Raise(origin);
  LogManager::Log("Set SessionOrigin: " + name);
}

engine::Event<const std::string&>& EngineConfig::OnStartupStepLogged() {
  static engine::Event<const std::string&> event;
  return event;
}

engine::Event<EngineConfig::SessionOriginType>& EngineConfig::OnSessionOriginChange() {
  static engine::Event<SessionOriginType> event;
  return event;
}

void EngineConfig::OpenFirstSessionDialogs() {
  if (firstSessionDialogsOpener_) firstSessionDialogsOpener_();
}

void EngineConfig::SetFirstSessionDialogsOpener(std::function<void()> open) {
  firstSessionDialogsOpener_ = std::move(open);
}

// Listeners of the two events are not removed here.
void EngineConfig::ResetForTests() {
  isInitialised_ = false;
  isValidAppVersion_ = false;
  origin_ = SessionOriginType::Organic;
  unfocusedSecondsCurrent_ = 0;
  unfocusedSecondsTotal_ = 0;
  loadingStateView_ = nullptr;
  defaultLoadingStateView_ = nullptr;
  firstSessionDialogsOpener_ = nullptr;
}
