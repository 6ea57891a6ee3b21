#pragma once

#include <string>

// The dialog openers that name features: the profile and its pages, achievements, friends, out
// of coins and the store. DialogSystem's Open... helpers reach them once Install has run.
// Main thread only.
namespace FeatureDialogs {

// Hands the openers and the first-session question to DialogSystem and starts following the
// remote choice of profile dialog, from an empty choice.
void Install();
// "V1", "V2" or "V3"; empty until the first remote-configuration fetch heard while a dialog
// manager is up.
const std::string& ProfileDialogVersion();

}  // namespace FeatureDialogs
