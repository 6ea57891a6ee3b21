#pragma once

#include <cstdint>
#include <string>

#include "shell/dialog.h"

// Tells a player back from a game that a bonus waits, and sends them to the store.
class BonusReadyDialog : public Dialog {
public:
  BonusReadyDialog() { SetPlacementName("bonus_ready_dialog"); }

  engine::Text* description = nullptr;
  engine::Button* collectBtn = nullptr;
  std::int32_t bonusAmount = 0;

  void Start() override;
  void CollectPressed();
  static std::string DescriptionFor(std::int64_t amount);

private:
  engine::Subscription collectClick_;
};
