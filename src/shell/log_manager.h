#pragma once

#include <exception>
#include <string>

// The game's logging front: each level reaches the application log at that level; exceptions also
// reach the crash reporter. Never throws.
class LogManager {
public:
  static void Log(const std::string& message);
  // Whether Log keeps its lines; a caller may skip building a costly line when it does not.
  static constexpr bool KeepsInformation() { return true; }
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static void LogException(const std::string& message);
  // The context, when given, follows the exception's text.
  static void LogException(const std::exception& exception, const std::string& context = {});
};
