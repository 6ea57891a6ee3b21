/*
 * Collects named start-up times in one static state and decides at completion whether to report or
 * drop them. StopStartupTimer must run before OnStartupComplete, which compares the stored time
 * with the threshold. An empty optional marks the steps as released, which differs from an object
 * with no steps yet.
 */
#include "shell/startup_diagnostics.h"

#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/time.h"
#include "shell/log_manager.h"

namespace {

struct Diagnostics {
  // Logging order matters to whoever reads a slow start, so the object keeps insertion order.
  std::optional<nlohmann::ordered_json> logs = nlohmann::ordered_json::object();
  float startupTime = 0;
};

Diagnostics& State() {
  static Diagnostics state;
  return state;
}

}  // namespace

void StartupDiagnostics::AddLog(const std::string& stepName, float timeSinceStart) {
  auto& logs = State().logs;
  if (!logs) {
    LogManager::LogWarning("Logs have been released but you are trying to add one!");
    return;
  }
  if (logs->contains(stepName)) return;
  (*logs)[stepName] = timeSinceStart;
}

void StartupDiagnostics::StopStartupTimer(float unfocusedSecondsTotal) {
  // With 12 s since launch and 2 s unfocused, the result is 10.
  State().startupTime = static_cast<float>(engine::Time::RealtimeSinceStartup()) - unfocusedSecondsTotal;
}

void StartupDiagnostics::OnStartupComplete(float threshold) {
  Diagnostics& state = State();
  if (state.startupTime >= threshold) {
    engine::Log::Info(fmt::format("Startup Data:\nActual Startup time until load menu = {0}\n{1}", state.startupTime,
                                  LogsJson()));
    LogManager::LogException("Long Startup Time");
    // Returning here keeps the steps, so AddLog goes on accepting new ones after a long start.
    return;
  }
  // From now on AddLog only warns and LogsJson gives an empty string.
  state.logs.reset();
}

float StartupDiagnostics::StartupTime() { return State().startupTime; }
bool StartupDiagnostics::LogsReleased() { return !State().logs; }
std::string StartupDiagnostics::LogsJson() { return State().logs ? State().logs->dump(2) : std::string(); }
void StartupDiagnostics::ResetForTests() { State() = Diagnostics{}; }
