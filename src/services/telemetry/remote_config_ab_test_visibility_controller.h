#pragma once

#include <string>

#include "engine/component.h"

// Shows its object when the remote boolean remoteConfigKey (defaultState when unread) is true and
// hides it otherwise; decided once, when the component is created.
class RemoteConfigABTestVisibilityController : public engine::Component {
public:
  std::string remoteConfigKey;
  bool defaultState = true;

  void Awake() override;
};
