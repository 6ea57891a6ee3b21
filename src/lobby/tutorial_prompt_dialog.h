#pragma once

#include <cstdint>

#include "engine/event.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Offers the keno tutorial for free coins: after the welcome (stage 0) or after the daily bonus
// (stage 1), from the remote "tutorial_prompt_dialog" record. Accepting loads the four-card keno
// game and switches its tutorial on; the dialog closes once that is done.
class TutorialPromptDialog : public Dialog {
public:
  engine::Button* tutorialBtn = nullptr;    // scene data; may be none
  engine::Button* skipBtn = nullptr;        // scene data; may be none
  engine::Text* tutorialMessage = nullptr;  // scene data; may be none

  // Read afresh on every call; {Enabled true, DisplayStage 0} without a readable record.
  static bool Enabled();
  static std::int32_t DisplayStage();
  // The remote boolean "show_offer_on_first_open"; true until remote configuration says otherwise.
  static bool ShowOfferOnFirstOpen();

  void Start() override;
  void OnPlayTutorial();
  void OnDontPlayTutorial();

private:
  void StartTutorial();

  bool tutorialRequested_ = false;
  engine::Subscription playClick_, skipClick_;
};
