#pragma once

#include "engine/event.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The support id, the version and the legal links.
class AboutDialog : public Dialog {
public:
  bool disableLinks = false;
  engine::Text* supportID = nullptr;  // scene data
  engine::Text* version = nullptr;    // scene data
  engine::Button* privacyPolicy = nullptr;           // scene data; may be none
  engine::Button* termsOfService = nullptr;          // scene data; may be none
  engine::Button* responsiblePlay = nullptr;         // scene data; may be none
  engine::Button* ccpa = nullptr;                    // scene data; may be none
  engine::Button* doNotSellMyInformation = nullptr;  // scene data; may be none

  void Start() override { OnStarted(); }
  // Runs once when the dialog starts, before its first frame.
  virtual void OnStarted();
  void SetTextDisplays();
  void AssignButtonEvents();
  // Shows or hides the legal links; the responsible-play button stays.
  void EnableLinks(bool state);

  void OpenPrivacyPolicy();
  void OpenTermsAndConditionsDialog();
  void OpenPersonalDataRequest();
  void OpenDoNotSell();
  void OpenResponsiblePlay();

private:
  engine::Subscription privacyClick_, termsClick_, ccpaClick_, doNotSellClick_, responsiblePlayClick_;
};

// Shown to a suspended player; closing it ends the app.
class BannedPlayerDialog : public AboutDialog {
public:
  // Lifts every suspension at one press; only development builds give the dialog this button.
  engine::Button* clearSuspensionButton = nullptr;  // scene data; may be none

  void OnCreated() override;
  void OnStarted() override;
  void OnBannedPlayerClose();
  void ClearSuspensionButtonPressed();

private:
  engine::Subscription closeClick_, clearClick_;
};

// Shown when this version of the app may no longer be played: the button opens its store page.
class ForcedUpgradeDialog : public Dialog {
public:
  static constexpr const char* AppNameMarker = "<app name>";
  engine::Text* description = nullptr;   // scene data
  engine::Button* updateButton = nullptr;  // scene data

  void Start() override;
  void OnUpdatePressed();

private:
  engine::Subscription updateClick_;
};
