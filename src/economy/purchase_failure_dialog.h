#pragma once

#include <string>

#include "platform/purchase_service.h"
#include "shell/dialog.h"

namespace engine {
class Text;
}

// The notice after a failed purchase, saying why.
class PurchaseFailureDialog : public Dialog {
public:
  engine::Text* descriptionLabel = nullptr;

  void SetReason(platform::PurchaseFailureReason reason);
  void SetText(const std::string& text);
  static std::string TextFor(platform::PurchaseFailureReason reason);
  // A purchase the store took but this device could not store: the store delivers it again.
  static constexpr const char* NotSavedText =
      "Your purchase could not be saved on this device. The store keeps it and delivers it again at a later start.";
};
