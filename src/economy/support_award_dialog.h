#pragma once

#include <cstdint>
#include <string>

#include "shell/dialog.h"

class CoinShower;

// A support message that grants coins when the player accepts.
class SupportAwardDialog : public Dialog {
public:
  engine::Text* title = nullptr;
  engine::Text* description = nullptr;
  engine::Button* accept = nullptr;
  CoinShower* coinShower = nullptr;

  void Initialise(std::int64_t amount, const std::string& messageString, const std::string& titleString);
  void SetTitle(const std::string& text);
  void SetMessage(const std::string& text);
  void Accept(std::int64_t amount);

private:
  engine::Subscription acceptClick_;
  bool accepted_ = false;
};
