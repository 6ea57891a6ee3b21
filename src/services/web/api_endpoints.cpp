#include "services/web/api_endpoints.h"

namespace {

std::string& BaseUrl() {
  static std::string url;
  return url;
}

}  // namespace

const std::string& APIEndpoints::BaseServerUrl() { return BaseUrl(); }

void APIEndpoints::SetBaseServerUrl(std::string url) { BaseUrl() = std::move(url); }
