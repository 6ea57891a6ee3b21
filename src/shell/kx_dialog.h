#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/geometry.h"

namespace Morrowick {

enum class UIScreenAnchor { Default = 0, None = 1, Center = 2, Top = 3, Right = 4, Bottom = 5, Left = 6 };
enum class UITransitionStyle { Default = 0, Zoom = 1, Slide = 2 };

// The component on every popup template of the popup framework.
class KxDialog : public engine::Component {
public:
  std::string dialogIdentifier = "DefaultDialog";
  std::string placementName = "Default";
  bool isModal = true;
  bool letTouchFallThrough = false;
  bool AnimateOnFocusOutside = false;
  bool DismissOnFocusOutside = false;
  // The popup's extent for off-screen placement; (0, 0) is the whole screen.
  engine::Vector2 hitZone{1, 1};
  engine::Vector2 hitZoneOffset{};
  engine::SceneObject* backgroundLayer = nullptr;

  bool overrideDefaultOpenTransitionSettings = false;
  engine::Ease openEaseType = engine::Ease::Linear;
  float openDuration = 0.5f;
  UIScreenAnchor OpenStartScreenAnchor = UIScreenAnchor::Default;
  UIScreenAnchor OpenEndScreenAnchor = UIScreenAnchor::Default;
  UITransitionStyle OpenTransitionStyle = UITransitionStyle::Default;

  bool overrideDefaultCloseTransitionSettings = false;
  engine::Ease closeEaseType = engine::Ease::Linear;
  float closeDuration = 0.5f;
  UIScreenAnchor CloseEndScreenAnchor = UIScreenAnchor::Default;
  UITransitionStyle CloseTransitionStyle = UITransitionStyle::Default;

  std::function<void()> CloseDelegate;
  engine::SceneObject* firstSelected = nullptr;
  engine::SceneObject* lastSelectedObject = nullptr;
  engine::SceneObject* dialogContainer = nullptr;

  // A given name replaces the placement; an empty or "Default" placement then becomes the popup
  // object's own name.
  void SetPlacementName(const std::string& name);
};

// The popups a scene loads by name, in this order ("PurchaseDialog" stands twice).
struct PopupDialogConfig {
  static constexpr std::array<std::string_view, 46> PopupNames{
      "ReviewPrePromptDialog", "ReviewHighDialog", "ReviewLowDialog", "BonusReadyDialog", "SettingsDialog",
      "ProfileDialog", "OutOfCoinsDialog", "BetDenomSelectDialog", "PurchaseDialog", "PurchaseCompleteDialog",
      "PurchaseFailureDialog", "GenericDialog", "PayTableDialog", "AdminDialog", "VideoAwardDialog", "AboutDialog",
      "LevelUpDialog", "ProgressiveWinDialog", "SignInDialog", "RegistrationDialog", "SignInMergeConfirmationDialog",
      "TutorialPromptDialog", "HelpDialog", "SignInMergeDialog", "SurveyDialog", "SeasonalPromoDialog",
      "FirstLoginDialog", "TermsOfServiceDialog", "BannedPlayerDialog", "GameInfoDialog", "TutorialCompleteDialog",
      "AchievementDialog", "ProfilePictureSelector", "SignUpTermsDialog", "DeleteAccountDialog", "WelcomeDialog",
      "NotificationDialog", "FAQDialog", "NewProfileDialog", "MoreGamesPopupDialog", "SeePaysDialog",
      "PredictivePurchaseDialog", "VideoAwardPredictiveDialog", "PurchaseDialog", "OmbriskGameInfoDialog",
      "OmbriskHelpDialog"};
};

// A close button of a popup. The base does nothing on its events; subclasses act on a click.
class KxButtonCloseDialog : public engine::Component {
public:
  enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4 };
  static KxButtonCloseDialog* Instance() { return instance_; }
  engine::SceneObject* dialogToClose = nullptr;
  Trigger trigger = Trigger::OnClick;

  void Start() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }
  void OnHover(bool) {}
  void OnPress(bool) {}
  virtual void OnClick() {}

private:
  static inline KxButtonCloseDialog* instance_ = nullptr;
};

// Plays the popup's out animation on a tap.
class KxAnimateDialogOnTap : public engine::Component {
public:
  KxDialog* Dialog = nullptr;
  void Start() override { SetEnabled(false); }
  void OnClick();
};

// Notes that the popup was dragged.
class KxDismissDialogOnTap : public engine::Component {
public:
  KxDialog* Dialog = nullptr;
  bool isStrict = false;
  bool isNeutralized = false;
  void OnDrag() { isNeutralized = true; }
};

class PayTableDialog : public engine::Component {};

}  // namespace Morrowick
