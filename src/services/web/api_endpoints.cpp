/*
 * Picks the service origin on first use and keeps it until SetBaseServerUrl replaces it.
 */
#include "services/web/api_endpoints.h"

#include <cstdlib>
#include <optional>

#include "shell/app_constants.h"

namespace {

std::optional<std::string>& SetUrl() {
  static std::optional<std::string> url;
  return url;
}

}  // namespace

const std::string& APIEndpoints::BaseServerUrl() {
  if (!SetUrl()) {
    // TRESMONTE_WEB_URL points a run at another service, the tests' fake among them.
    const char* overridden = std::getenv("TRESMONTE_WEB_URL");
    // A variable set to empty text counts as unset.
    SetUrl() = overridden && *overridden ? std::string(overridden) : AppConstants::Config().webServiceOrigin;
  }
  return *SetUrl();
}

std::string APIEndpoints::GetKWApp() { return AppConstants::APIAppkey(); }

// Called before the first read, this also keeps the environment variable from being consulted.
void APIEndpoints::SetBaseServerUrl(std::string url) { SetUrl() = std::move(url); }
