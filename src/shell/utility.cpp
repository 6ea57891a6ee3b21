/*
 * Reads the build number from the asset manifest and opens the app's store page. The number is
 * shared static state that keeps its previous value whenever the manifest gives none. The rating
 * link is built from the escaped package name and passed to the platform opener.
 */
#include "shell/utility.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "platform/url_opener.h"
#include "shell/app_constants.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

std::string Utility::buildNumber = Utility::DefaultBuildNumber;

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string Utility::PercentEncode(const std::string& text) {
  std::string encoded;
  for (const char c : text) {
    // Plain char may be signed, so bytes from 0x80 up could turn negative and print wrongly as
    // hexadecimal without this cast.
    const auto byte = static_cast<unsigned char>(c);
    // A space, 0x20, becomes "%20", while a letter is copied as it is.
    encoded += IsUnreserved(byte) ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

void Utility::ProcessBuildManifest() {
  ProcessBuildManifest(std::filesystem::path(engine::Content::AssetDirectory()) / "build_manifest.json");
}

void Utility::ProcessBuildManifest(const std::filesystem::path& manifest) {
  std::ifstream file(manifest);
  if (!file) return;
  std::stringstream text;
  text << file.rdbuf();
  const nlohmann::json parsed = engine::JsonText::TryParse(text.str());
  if (!parsed.is_object()) {
    LogManager::Log("manifest parse failed");
    return;
  }
  const auto number = parsed.find("buildNumber");
  // A valid manifest without the key changes nothing and logs nothing.
  if (number == parsed.end()) return;
  // A string is taken without its JSON quotes, which dump would keep; a number such as 905 is
  // written out as "905".
  buildNumber = number->is_string() ? number->get<std::string>() : number->dump();
}

void Utility::OpenRatePage() { OpenRatingsLinkAndroid(MakeAndroidStoreRatingsLinkWith(ApplicationInfo::BundleId)); }

std::string Utility::MakeAndroidStoreRatingsLinkWith(const std::string& packageName) {
  return StoreAppDetailsAddress + PercentEncode(packageName);
}

bool Utility::OpenRatingsLinkAndroid(const std::string& link) { return platform::UrlOpener::Current().Open(link); }

void Utility::ResetForTests() { buildNumber = DefaultBuildNumber; }
