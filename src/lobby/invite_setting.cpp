/*
 * Builds an invite from a fixed text plus the attribution link and hands it to the text-message or
 * messaging app through a URL; the e-mail button goes through SupportManager instead. Awake looks
 * up the messaging app and stores what the press handlers need later.
 */
#include "lobby/invite_setting.h"

#include <string>

#include "economy/app_investigator_bridge.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "lobby/settings_binding.h"
#include "lobby/support_manager.h"
#include "platform/url_opener.h"
#include "shell/app_constants.h"
#include "shell/utility.h"

std::string InviteSetting::EncodedInvite() {
  // Text and link are joined before encoding, so characters such as & or ? in the link cannot end
  // the body or text parameter early.
  return Utility::PercentEncode(std::string(InviteText) + AppConstants::AttributionLinkURL());
}

void InviteSetting::Awake() {
  const AppInvestigatorBridge* bridge = AppInvestigatorBridge::Instance();
  const AppData* messaging = nullptr;
  // Without a bridge the pointer stays null, which ends in the same hidden button as an app list
  // that lacks the entry.
  if (bridge)
    for (const AppData& app : bridge->appData)
      if (app.AppConstantsName == AppConstants::Whatsapp) {
        messaging = &app;
        break;
      }
  if (messaging) {
    messagingScheme_ = messaging->IOSUrlScheme;
    messagingPackage_ = messaging->AndroidBundleId;
    messagingInstalled_ = AppInvestigatorBridge::IsPackageInstalled(messagingPackage_);
    whatsAppClick_ = settings_binding::BindButton(whatsAppButton, [this] { WhatsAppPressed(); });
  } else if (whatsAppButton) {
    // Nothing to open: the button would do nothing.
    engine::Log::Warning("No messaging app in the app list; its invite button is hidden");
    whatsAppButton->Object().SetActive(false);
  }
  smsClick_ = settings_binding::BindButton(smsButton, [this] { SmsPressed(); });
  emailClick_ = settings_binding::BindButton(emailButton, [] { SupportManager::SendShareEmail(); });
}

void InviteSetting::SmsPressed() const { platform::UrlOpener::Current().Open("sms:?body=" + EncodedInvite()); }

void InviteSetting::WhatsAppPressed() const {
  // Nothing is put between scheme and "send", so the stored scheme must bring its own separator.
  if (messagingInstalled_)
    platform::UrlOpener::Current().Open(messagingScheme_ + "send?text=" + EncodedInvite());
  else
    AppInvestigatorBridge::OpenStorePage(messagingPackage_);
}
