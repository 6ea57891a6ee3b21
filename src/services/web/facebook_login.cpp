#include "services/web/facebook_login.h"

#include "engine/time.h"
#include "platform/social_network_sdk.h"

int FacebookLogin::GetGameFriendCount() { return 0; }

engine::Routine FacebookLogin::Initialise() {
  platform::SocialNetworkSdk& sdk = platform::SocialNetworkSdk::Current();
  if (!sdk.IsInitialized()) {
    // The library's own screens stop the game while they cover it.
    sdk.Init({}, [](bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); });
    engine::Until initialised([] { return platform::SocialNetworkSdk::Current().IsInitialized(); });
    co_await initialised;
  }
  co_await engine::RealSeconds(1.0f);
}
