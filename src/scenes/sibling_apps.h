#pragma once

#include <string>
#include <vector>

#include "economy/app_investigator_bridge.h"

namespace scenes {

// The maker's apps, this one among them, and the messaging app the settings' invite opens.
const std::vector<AppData>& SiblingAppData();

// The packaged-content key of an app's badge, which is also its picture under sprites/ui.
std::string CrossPromoIconKey(const std::string& appName);

}  // namespace scenes
