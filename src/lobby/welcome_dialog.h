#pragma once

#include <cstdint>
#include <string>

#include "shell/dialog.h"

namespace engine {
class Text;
}

// The new player's welcome and its coins. The award is paid, with its record, as the dialog
// first shows, so a kill or a dialog destroyed before it closes never loses it and a second
// welcome never pays again.
class WelcomeDialog : public Dialog {
public:
  // The Ombrisk app's greeting; every other app names itself (WelcomeMessageFor).
  static constexpr const char* WelcomeMessage = "WELCOME TO OMBRISK!";
  // Stored as 1 in the award's transaction.
  static constexpr const char* AwardPaidKey = "welcome_award_paid";

  engine::Text* welcomeMessage = nullptr;  // scene data; may be none
  engine::Text* amountLabel = nullptr;     // scene data; may be none

  static std::int64_t WelcomeAwardAmount();
  // The greeting of the app with this configured name.
  static std::string WelcomeMessageFor(const std::string& appName);
  // The tutorial prompt when it is due after the welcome, else the new player's offer.
  static void OpenNextDialog();

  void Start() override;
  void OnBeforeClose() override;
};
