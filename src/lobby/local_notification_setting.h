/*
 * Declares the component that links one toggle to the local notification setting and holds the
 * subscription to its changes.
 */
#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Toggle;
}  // namespace engine

// Main thread only.
class LocalNotificationSetting : public engine::Component {
public:
  engine::Toggle* localNotificationsToggle = nullptr;
  void Awake() override;
  void OnEnable() override;

private:
  engine::Subscription changed_;
};
