/*
 * Keeps the launch link and passes on links that arrive later. The launch link waits until it is
 * read, whereas a later link reaches only those subscribed at that moment.
 */
#include "platform/launch_link.h"

#include "engine/log.h"

namespace platform {
namespace {

std::string& StoredLaunchUrl() {
  static std::string url;
  return url;
}

}  // namespace

const std::string& LaunchLink::LaunchUrl() { return StoredLaunchUrl(); }

void LaunchLink::SetLaunchUrl(std::string url) { StoredLaunchUrl() = std::move(url); }

engine::Event<const std::string&>& LaunchLink::OnLinkActivated() {
  static engine::Event<const std::string&> event;
  return event;
}

bool LaunchLink::Activate(const std::string& url) {
  if (!OnLinkActivated().HasSubscribers()) {
    engine::Log::Warning("A link arrived before the app takes links; it is dropped");
    return false;
  }
  OnLinkActivated().Raise(url);
  return true;
}

// Subscribers of OnLinkActivated stay subscribed.
void LaunchLink::ResetForTests() { StoredLaunchUrl().clear(); }

}  // namespace platform
