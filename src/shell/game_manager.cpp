/*
 * Starts the sign-in library once and hands it two callbacks, one that logs the login state and
 * one that pauses and resumes game time.
 */
#include "shell/game_manager.h"

#include "engine/log.h"
#include "engine/time.h"
#include "platform/social_network_sdk.h"

void GameManager::Start() {
  platform::SocialNetworkSdk& sdk = platform::SocialNetworkSdk::Current();
  if (sdk.IsInitialized()) {
    engine::Log::Info("Social sign-in already initialised");
    // Neither callback is handed over on this path.
    return;
  }
  engine::Log::Info("Initialising social sign-in");
  sdk.Init(OnInitComplete, OnHideGame);
}

void GameManager::OnInitComplete() {
  const bool loggedIn = platform::SocialNetworkSdk::Current().IsLoggedIn();
  engine::Log::Info(std::string("Social sign-in initialised; logged in: ") + (loggedIn ? "True" : "False"));
}

// Scale 0 halts scaled time; coming back sets 1 whatever the scale was before.
void GameManager::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }
