#pragma once

#include <string>

// How long each start-up step took, kept until start-up completes: a slow start writes the
// steps to the engine log and reports "Long Startup Time"; a normal one releases them.
// Main thread only.
class StartupDiagnostics {
public:
  // Seconds since launch; a name already logged keeps its first time. After a normal start
  // only a warning is written.
  static void AddLog(const std::string& stepName, float timeSinceStart);
  // Start-up time = real seconds since launch minus the seconds spent out of focus.
  static void StopStartupTimer(float unfocusedSecondsTotal);
  // At or above threshold seconds the start counts as long.
  static void OnStartupComplete(float threshold);

  static float StartupTime();
  static bool LogsReleased();
  // The kept steps as an indented JSON object, in logging order; empty once released.
  static std::string LogsJson();
  static void ResetForTests();
};
