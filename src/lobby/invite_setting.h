#pragma once

#include <string>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
}  // namespace engine

// Invites a friend by text message, through the messaging app or by e-mail.
class InviteSetting : public engine::Component {
public:
  static constexpr const char* InviteText = "Hey! Come play video poker with me! It's totally fun & FREE! ";
  engine::Button* whatsAppButton = nullptr;
  engine::Button* smsButton = nullptr;
  engine::Button* emailButton = nullptr;

  // The invite text and the configured invite link, percent-encoded.
  static std::string EncodedInvite();
  void Awake() override;
  void SmsPressed() const;
  void WhatsAppPressed() const;

private:
  // Looked up once: a later install during the run does not change the button.
  bool messagingInstalled_ = false;
  std::string messagingScheme_;
  std::string messagingPackage_;
  engine::Subscription smsClick_, whatsAppClick_, emailClick_;
};
