#include "shell/log_manager.h"

#include "engine/log.h"

void LogManager::Log(const std::string&) {}

void LogManager::LogWarning(const std::string&) {}

void LogManager::LogError(const std::string& message) { engine::Log::Error(message); }

void LogManager::LogException(const std::string& message) { engine::Log::Exception(message); }

void LogManager::LogException(const std::exception& exception, const std::string& context) {
  std::string message = exception.what();
  if (!context.empty()) message += " " + context;
  engine::Log::Exception(std::move(message));
}
