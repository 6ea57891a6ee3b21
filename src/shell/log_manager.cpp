/*
 * Forwards each logging call to the engine log, and exceptions to the crash reporter as well. The
 * std::exception overload only builds the text and hands it to the string overload, so both
 * destinations receive the same message.
 */
#include "shell/log_manager.h"

#include "engine/log.h"
#include "platform/crash_reporter.h"

void LogManager::Log(const std::string& message) { engine::Log::Info(message); }

void LogManager::LogWarning(const std::string& message) { engine::Log::Warning(message); }

void LogManager::LogError(const std::string& message) { engine::Log::Error(message); }

// Exceptions also go to the crash reporter as handled reports.
void LogManager::LogException(const std::string& message) {
  engine::Log::Exception(message);
  platform::CrashReporter::Current().LogException(message);
}

void LogManager::LogException(const std::exception& exception, const std::string& context) {
  std::string message = exception.what();
  // "thrown" with the context "while loading" becomes "thrown while loading"; an empty context
  // adds no trailing space.
  if (!context.empty()) message += " " + context;
  LogException(message);
}
