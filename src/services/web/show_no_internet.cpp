/*
 * Switches the offline banner with the connection's state and locks the sign-in buttons on a
 * screen that starts offline. The banner reads the state once in Awake and then relies on events;
 * the sign-in notice checks only in Start.
 */
#include "services/web/show_no_internet.h"

#include "engine/button.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "services/web/connection.h"

void ShowNoInternet::Awake() {
  const bool offline = !Connection::IsConnected();
  Toggle(offline);
  if (offline) Connection::PollNetwork();
}

void ShowNoInternet::OnEnable() {
  // The handler captures this, so the subscription sits in a member that OnDisable resets.
  networkState_ = Connection::OnNetworkStateChange().Subscribe([this](bool connected) { OnNetworkStateChange(connected); });
}

void ShowNoInternet::Toggle(bool active) {
  if (background) background->SetActive(active);
  if (noInternetMessage) noInternetMessage->SetActive(active);
}

void ShowNoInternetLogin::Start() {
  if (Connection::IsConnected()) return;
  for (engine::Button* button : loginButtons)
    if (button) button->interactable = false;
  if (loginMessage) loginMessage->text = "Connect to the internet to login";
}
