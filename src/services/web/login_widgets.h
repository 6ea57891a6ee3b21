#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "services/web/federated_user_system.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// Shows its object exactly while the player is signed in, following every sign-in state change
// from creation to destruction.
class ShowIfLoggedIn : public engine::Component {
public:
  void Awake() override;
  void OnDestroy() override { stateChange_.Reset(); }
  virtual void UpdateState();

protected:
  void SetVisible(bool visible);

private:
  engine::Subscription stateChange_;
};

// Shows its object exactly while the player is signed out.
class HideIfLoggedIn : public ShowIfLoggedIn {
public:
  void UpdateState() override;
};

// Hides its object at start when the player is signed in; later changes are not followed.
class DisableIfLoggedIn : public engine::Component {
public:
  void Start() override;
};

// Signs the player out (and back in to the game server as a guest).
class LogoutButton : public ShowIfLoggedIn {
public:
  engine::Button* btn = nullptr;  // scene data

  void Start() override;

private:
  engine::Subscription click_;
};

// Opens the delete-account dialog over any others.
class AccountDeletionRequestButton : public ShowIfLoggedIn {
public:
  engine::Button* btn = nullptr;  // scene data

  void Start() override;

private:
  engine::Subscription click_;
};

// Starts a sign-in with its provider (None: the web account's dialog). A social one shows while
// the coordinator offers that provider and is not signed into it.
class LoginButton : public engine::Component {
public:
  using Provider = FederatedUserSystem::SocialLoginProvider;

  Provider provider = Provider::None;  // scene data
  engine::Button* button = nullptr;    // taken from its object at start

  void Start() override;
  void OnDestroy() override;
  void UpdateState();
  void OnClick();

private:
  engine::Subscription click_, stateChange_;
};

// Asks a signed-in player without a Facebook sign-in to link one.
class LoginToLinkText : public engine::Component {
public:
  static constexpr const char* LinkText = "Please link your Facebook account to play tournaments!";

  engine::Text* text = nullptr;  // taken from its object when created

  void Awake() override;
  void Start() override;
};

// The sign-in prompt over the loading screen, offered in chosen sessions to players who have
// neither a web account nor a Facebook sign-in.
class SocialLoginLoadingScreen : public engine::Component {
public:
  static constexpr const char* SeenAfterSession15Key = "login_promopt_seen_after_session_15";
  static constexpr const char* UpsellSuffix = " FREE COINS WITH FIRST LOGIN!";

  // Scene data.
  engine::SceneObject* loginCanvas = nullptr;
  engine::Text* upsellText = nullptr;

  void Start() override;
  void Update() override;

  // Whether the prompt shows in the given session, for a player without a web account or a
  // Facebook sign-in; the first session past 15 marks itself as seen.
  static bool ShowsInSession(int session);

  // The prompt's three buttons (bound in the scene).
  void OnFacebookLogin();
  void OnCardavelComLogin();
  void OnGuestLogin();

private:
  static bool HasWebAccountOrFacebook();
  void Show(bool shown);
};
