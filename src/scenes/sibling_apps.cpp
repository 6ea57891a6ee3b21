/*
 * Builds the app records once and hands out the same list by reference. A house app's bundle id,
 * URL scheme, API name and image keys are all derived from its one short name, so changing that
 * name changes them all.
 */
#include "scenes/sibling_apps.h"

#include <cctype>

#include "shell/app_constants.h"

namespace scenes {
namespace {

// The cast to unsigned char matters because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// name: the app's AppConstants name, which is also its name in the remote lists.
AppData App(const std::string& name, const std::string& storeName) {
  AppData app;
  app.RemoteConfigName = name;
  // Ids are lower-cased but image keys keep their case: "VL" gives "com.tresmonte.vl" and
  // "widgets/apps/VL".
  app.AndroidBundleId = "com.tresmonte." + Lower(name);
  app.AppConstantsName = name;
  app.IOSUrlScheme = "tresmonte" + Lower(name) + "://";
  // Both profile pages show the badge, ringed in gold while selected.
  app.UnselectedImageAddressable = app.UnselectedImageAddressableV3 = CrossPromoIconKey(name);
  app.SelectedImageAddressable = app.SelectedImageAddressableV3 = "widgets/apps_selected/" + name;
  app.AppStoreName = storeName;
  app.APIAppName = "tresmonte_" + Lower(name);
  return app;
}

// Sets no remote name, images or store name, so these keep their defaults.
AppData MessagingApp() {
  AppData app;
  app.AndroidBundleId = "com.whatsapp";
  app.AppConstantsName = std::string(AppConstants::Whatsapp);
  app.IOSUrlScheme = "whatsapp://";
  return app;
}

}  // namespace

const std::vector<AppData>& SiblingAppData() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<AppData> apps{
      App("Poker", "Tresmonte Video Poker"),
      App("Spin", "Tresmonte Spin Poker"),
      App("VL", "Tresmonte Varnel Poker"),
      App("GLM", "Tresmonte Glintmark Poker"),
      App("Keno", "Tresmonte Keno"),
      App("Ombrisk", "Tresmonte Star Keno"),
      App("Corlith", "Tresmonte Hundred Hand Poker"),
      App("Brasswell", "Tresmonte Brasswell"),
      MessagingApp(),
  };
  return apps;
}

std::string CrossPromoIconKey(const std::string& appName) { return "widgets/apps/" + appName; }

}  // namespace scenes
