#pragma once

#include <filesystem>
#include <string>

// The build number from the build manifest, and the store's rating page of this app.
class Utility {
public:
  static constexpr const char* DefaultBuildNumber = "42";
  static constexpr const char* StoreAppDetailsAddress = "https://play.google.com/store/apps/details?id=";

  static std::string buildNumber;

  // Reads "buildNumber" from build_manifest.json of the assets; a missing manifest keeps the
  // default silently, an unreadable one keeps it with a log line.
  static void ProcessBuildManifest();
  static void ProcessBuildManifest(const std::filesystem::path& manifest);

  // Opens this app's store page through the platform's address opener.
  static void OpenRatePage();
  // The store's app-details address for the package, its identifier escaped.
  static std::string MakeAndroidStoreRatingsLinkWith(const std::string& packageName);
  static bool OpenRatingsLinkAndroid(const std::string& link);
  // Every byte but the unreserved letters, digits and "-._~" as %XX.
  static std::string PercentEncode(const std::string& text);

  static void ResetForTests();
};
