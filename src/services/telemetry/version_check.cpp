/*
 * Decides whether an app version may be played by testing it against two remote settings. Version
 * text is split at the dots into three integers for the minimum check, while the critical check
 * compares the raw text with a list. IsAppVersionValid needs both to pass, and the overloads
 * without an argument feed in ApplicationVersion. The settings are read again on each call and no
 * verdict is kept here.
 */
#include "services/telemetry/version_check.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/parse_number.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_constants.h"
#include "shell/log_manager.h"

namespace {

// Empty pieces are kept, so "1..2" gives "1", "" and "2", and an empty text gives one empty piece.
// The result therefore has at least one element.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// A signed whole number with white space around it allowed; anything else is 0.
std::int32_t PartOrZero(const std::string& part) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const std::size_t first = part.find_first_not_of(kSpace);
  // An empty or blank part has to leave here, because substr below would throw on npos.
  if (first == std::string::npos) return 0;
  std::string_view number(part);
  number = number.substr(first, part.find_last_not_of(kSpace) - first + 1);
  // "+5" is handed on as "5". "+-5" keeps its plus so that it cannot turn into -5, and a lone "+"
  // stays as it is.
  if (number.size() > 1 && number.front() == '+' && number[1] != '-') number.remove_prefix(1);
  return engine::ParseNumber<std::int32_t>(number).value_or(0);
}

}  // namespace

VersionCheck::Version::Version(const std::string& text) {
  const std::vector<std::string> parts = Split(text, '.');
  // This check guards the three indexes below. It counts pieces, not digits, so "1.." passes and
  // reads as 1.0.0.
  if (parts.size() < 3) throw std::invalid_argument("Version '" + text + "' has fewer than three parts");
  major = PartOrZero(parts[0]);
  minor = PartOrZero(parts[1]);
  hotfix = PartOrZero(parts[2]);
}

// The first differing part decides: for 2.9.5 and 2.10.0 the majors tie and 9 < 10 gives true.
// Equal versions give false.
bool VersionCheck::Version::IsVersionLessThan(const Version& other) const {
  if (major != other.major) return major < other.major;
  if (minor != other.minor) return minor < other.minor;
  return hotfix < other.hotfix;
}

void from_json(const nlohmann::json& json, VersionCheck::CriticalVersionJson& value) {
  // A reused value must not keep entries from an earlier conversion when the key is missing or
  // null.
  value.criticalVersions.clear();
  const auto list = json.find("criticalVersions");
  if (list == json.end() || list->is_null()) return;
  value.criticalVersions = list->get<std::vector<std::string>>();
}

std::string VersionCheck::ApplicationVersion() { return std::string(ApplicationInfo::VersionNumber()); }

bool VersionCheck::IsAppVersionValid() { return IsAppVersionValid(ApplicationVersion()); }
bool VersionCheck::CheckMinimumVersion() { return CheckMinimumVersion(ApplicationVersion()); }
bool VersionCheck::CheckCriticalVersion() { return CheckCriticalVersion(ApplicationVersion()); }

bool VersionCheck::IsAppVersionValid(const std::string& applicationVersion) {
  return CheckMinimumVersion(applicationVersion) && CheckCriticalVersion(applicationVersion);
}

bool VersionCheck::CheckMinimumVersion(const std::string& applicationVersion) {
  if (!RemoteConfigManager::IsInitialised()) return true;
  const std::string minimum = RemoteConfigManager::GetString("minimum_version");
  if (minimum.empty()) return true;
  try {
    // Either constructor can throw, so an unreadable minimum refuses every app version, just as an
    // unreadable app version is refused.
    return !Version(applicationVersion).IsVersionLessThan(Version(minimum));
  } catch (const std::invalid_argument& error) {
    // A version the check cannot read blocks play but never stops start-up.
    LogManager::LogException(error);
    return false;
  }
}

bool VersionCheck::CheckCriticalVersion(const std::string& applicationVersion) {
  const auto critical = RemoteConfigManager::TryToGetAndConvertJSON<CriticalVersionJson>("critical_versions", {});
  const auto& list = critical.criticalVersions;
  return std::find(list.begin(), list.end(), applicationVersion) == list.end();
}
