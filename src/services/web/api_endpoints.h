#pragma once

#include <string>

// Addresses of the web service. The origin is a setting of the build's app configuration.
class APIEndpoints {
public:
  // The service's HTTPS origin, without a trailing slash.
  static const std::string& BaseServerUrl();
  static void SetBaseServerUrl(std::string url);
  static std::string GetUrl(const std::string& path) { return BaseServerUrl() + path; }
};
