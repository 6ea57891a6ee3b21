#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Whether the installed app version may still be played: at least remote "minimum_version" and
// not listed in remote "critical_versions".
class VersionCheck {
public:
  struct Version {
    // "major.minor.hotfix": a part that is not a whole number counts as 0 and parts after the
    // third are ignored. Fewer than three parts throw std::invalid_argument.
    explicit Version(const std::string& text);
    bool IsVersionLessThan(const Version& other) const;

    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t hotfix = 0;
  };

  struct CriticalVersionJson {
    std::vector<std::string> criticalVersions;
  };

  // The version this build reports.
  static std::string ApplicationVersion();

  static bool IsAppVersionValid();
  static bool CheckMinimumVersion();
  static bool CheckCriticalVersion();
  // The same checks for a given application version.
  static bool IsAppVersionValid(const std::string& applicationVersion);
  static bool CheckMinimumVersion(const std::string& applicationVersion);
  static bool CheckCriticalVersion(const std::string& applicationVersion);
};

void from_json(const nlohmann::json& json, VersionCheck::CriticalVersionJson& value);
