#include "platform/social_network_sdk.h"

namespace platform {
namespace {

std::unique_ptr<SocialNetworkSdk>& Slot() {
  static std::unique_ptr<SocialNetworkSdk> sdk;
  return sdk;
}

}  // namespace

SocialNetworkSdk& SocialNetworkSdk::Current() {
  if (!Slot()) Slot() = std::make_unique<SocialNetworkSdkStandIn>();
  return *Slot();
}

void SocialNetworkSdk::Set(std::unique_ptr<SocialNetworkSdk> sdk) { Slot() = std::move(sdk); }

void SocialNetworkSdk::ResetForTests() { Slot().reset(); }

void SocialNetworkSdkStandIn::Init(InitCallback onInitComplete, HideCallback onHide) {
  ++initCalls;
  initialized_ = true;
  onHide_ = std::move(onHide);
  if (onInitComplete) onInitComplete();
}

void SocialNetworkSdkStandIn::ShowOwnScreen(bool shown) const {
  if (onHide_) onHide_(!shown);
}

}  // namespace platform
