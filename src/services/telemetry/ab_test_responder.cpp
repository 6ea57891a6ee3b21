/*
 * Looks up the player's side on each enable and calls the matching hook, or destroys the component
 * when no core is enabled.
 */
#include "services/telemetry/ab_test_responder.h"

#include <utility>

ABTestResponder::ABTestResponder(std::string testName, std::string testGroupName)
    : testName(std::move(testName)), testGroupName(std::move(testGroupName)) {}

void ABTestResponder::OnEnable() { CheckTestAvailability(); }

bool ABTestResponder::CheckTestAvailability() {
  if (!ABTestCore::Enabled()) {
    Destroy();
    return false;
  }
  ResultType = ABTestCore::GetTestResultFor(testName, testGroupName);
  if (ResultType == TestResultType::Test) SetTestGroup();
  if (ResultType == TestResultType::Default) SetDefaultGroup();
  // Unset also returns true, with neither hook called.
  return true;
}
