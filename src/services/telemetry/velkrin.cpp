#include "services/telemetry/velkrin.h"

namespace {

std::vector<Velkrin::RecordedEvent>& Events() {
  static std::vector<Velkrin::RecordedEvent> events;
  return events;
}

}  // namespace

void Velkrin::LogLevelUpPlayer(int newLevel) {
  Events().push_back({"LogLevelUpPlayer", {{"level", std::to_string(newLevel)}}});
}

const std::vector<Velkrin::RecordedEvent>& Velkrin::RecordedEvents() { return Events(); }

void Velkrin::ResetForTests() { Events().clear(); }
