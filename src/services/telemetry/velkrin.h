#pragma once

#include <map>
#include <string>
#include <vector>

// The analytics facade: one operation per named event. No analytics service is attached yet,
// so events are only kept in a list that tests can read.
class Velkrin {
public:
  struct RecordedEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
  };

  static void LogLevelUpPlayer(int newLevel);

  static const std::vector<RecordedEvent>& RecordedEvents();
  static void ResetForTests();
};
