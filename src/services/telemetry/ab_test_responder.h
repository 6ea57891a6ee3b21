#pragma once

#include <string>

#include "engine/component.h"
#include "services/telemetry/ab_test_core.h"

// A scene component that names one A/B test and one group and restyles a piece of the interface
// for the player's side of it. The side is taken once, as the component is enabled: an assignment
// that arrives later is seen only by responders enabled after it. Without an ABTestCore in the
// scene the responder removes itself and changes nothing.
//
// The enable hook runs as the component is added to a live object, so the scene values come in
// through the constructor.
class ABTestResponder : public engine::Component {
public:
  ABTestResponder(std::string testName, std::string testGroupName = "New");

  std::string testName;
  std::string testGroupName;
  TestResultType ResultType = TestResultType::Unset;

  void OnEnable() override;
  virtual void SetTestGroup() = 0;
  virtual void SetDefaultGroup() {}

protected:
  // False when the responder removed itself.
  bool CheckTestAvailability();
};
