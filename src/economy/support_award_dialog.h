#pragma once

#include <string>

#include "shell/dialog.h"

class CoinShower;

// A support award, shown once its coins are paid: accepting only closes (after the coin shower).
class SupportAwardDialog : public Dialog {
public:
  engine::Text* title = nullptr;
  engine::Text* description = nullptr;
  engine::Button* accept = nullptr;
  CoinShower* coinShower = nullptr;

  void Initialise(const std::string& messageString, const std::string& titleString);
  void SetTitle(const std::string& text);
  void SetMessage(const std::string& text);
  void Accept();

private:
  engine::Subscription acceptClick_;
  bool accepted_ = false;
};
