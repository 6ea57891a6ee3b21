#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The offline banner: shown while the connection is down, following every change of state while
// the component is enabled.
class ShowNoInternet : public engine::Component {
public:
  // Scene data, each optional, not owned.
  engine::SceneObject* background = nullptr;
  engine::SceneObject* noInternetMessage = nullptr;

  ShowNoInternet() = default;
  ShowNoInternet(const ShowNoInternet& other)
      : Component(other), background(other.background), noInternetMessage(other.noInternetMessage) {}
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { networkState_.Reset(); }
  void Toggle(bool active);
  void OnNetworkStateChange(bool connected) { Toggle(!connected); }
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<ShowNoInternet>(); }

private:
  engine::Subscription networkState_;
};

// The sign-in screen's offline notice: offline at start, the sign-in buttons stop taking presses
// and the message asks for a connection. A connection that returns later changes nothing.
class ShowNoInternetLogin : public engine::Component {
public:
  std::vector<engine::Button*> loginButtons;  // scene data, not owned
  engine::Text* loginMessage = nullptr;

  void Start() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<ShowNoInternetLogin>(); }
};
