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
  static std::string TextFor(platform::PurchaseFailureReason reason);
};
