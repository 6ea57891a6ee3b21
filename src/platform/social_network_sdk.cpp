#include "platform/social_network_sdk.h"

#include "platform/facebook_kit.h"

namespace platform {
namespace {

std::unique_ptr<SocialNetworkSdk>& Slot() {
  static std::unique_ptr<SocialNetworkSdk> sdk;
  return sdk;
}

}  // namespace

SocialNetworkSdk& SocialNetworkSdk::Current() {
  // Built on demand, also after a reset or a null Set; either of those destroys the old object, so
  // references from earlier calls must not be kept.
  if (!Slot()) Slot() = std::make_unique<DesktopFacebookKit>();
  return *Slot();
}

void SocialNetworkSdk::Set(std::unique_ptr<SocialNetworkSdk> sdk) { Slot() = std::move(sdk); }

void SocialNetworkSdk::ResetForTests() { Slot().reset(); }

void SocialNetworkSdkStandIn::Init(InitCallback onInitComplete, HideCallback onHide) {
  ++initCalls;
  // State and onHide_ are set before the callback runs, so a callback that asks IsInitialized gets
  // true.
  initialized_ = true;
  onHide_ = std::move(onHide);
  if (onInitComplete) onInitComplete();
}

void SocialNetworkSdkStandIn::LogAppEvent(const std::string& name, float valueToSum,
                                          const std::map<std::string, std::string>& parameters) {
  appEvents.push_back({name, valueToSum, parameters});
  AnalyticsParameters values;
  for (const auto& [key, value] : parameters) values.emplace_back(key, value);
  AnalyticsJournal::Append("social", name, &values, {{"valueToSum", valueToSum}});
}

void SocialNetworkSdkStandIn::LogTypedAppEvent(const std::string& name, float valueToSum,
                                               const AnalyticsParameters* parameters) {
  // A null pointer is kept as nullopt, which tests can tell from an empty list.
  typedAppEvents.push_back({name, valueToSum, parameters ? std::optional<AnalyticsParameters>(*parameters) : std::nullopt});
  AnalyticsJournal::Append("social", name, parameters, {{"valueToSum", valueToSum}});
}

void SocialNetworkSdkStandIn::ShowOwnScreen(bool shown) const {
  // The callback takes whether the game is visible, the opposite of shown: a screen coming up
  // passes false.
  if (onHide_) onHide_(!shown);
}

}  // namespace platform
