#pragma once

#include <cstdint>

#include "lobby/video_award_dialog.h"

// The coins a rewarded video paid, in the predictive store's look.
class VideoAwardPredictiveDialog : public VideoAwardDialog {
public:
  engine::Text* coinsLabel = nullptr;

  // "{0} Coins".
  void Init(std::int32_t coins);
};
