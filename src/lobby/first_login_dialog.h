#pragma once

#include <string>

#include "shell/dialog.h"

namespace engine {
class Text;
}

// Announces the coins of the first sign-in; they are paid before it shows.
class FirstLoginDialog : public Dialog {
public:
  engine::Text* prizeText = nullptr;
  // The prize text: the number and " Coins".
  void SetRewardCredits(int credits);
  const std::string& Prize() const { return prize_; }

private:
  std::string prize_;
};
