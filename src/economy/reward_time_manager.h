#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/formats.h"
#include "engine/routine.h"

// A local clock for the older claim-button timer: the device's time of day, advanced once a
// second and not wrapped at midnight until the next UpdateTime. One per app, kept across scene
// changes; a second one destroys its own object. Main thread only.
class RewardTimeManager : public engine::Component {
public:
  static RewardTimeManager* instance() { return instance_; }

  std::string currentServerTime;  // "HH:mm:ss"
  std::string currentServerDate;  // the long date
  engine::TimeSpan currentTime;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Re-reads the device clock.
  void UpdateTime();
  engine::TimeSpan GetCurrentTimeNow() const { return currentTime; }
  // The day number the claim-button timer compares with.
  std::int32_t GetCurrentDateNow() const { return 0; }

  static void ResetForTests() { instance_ = nullptr; }

private:
  engine::Routine Tick();

  static inline RewardTimeManager* instance_ = nullptr;
};
