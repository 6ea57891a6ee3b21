#pragma once

#include <cstdint>

#include "engine/event.h"
#include "shell/dialog.h"
#include "shell/game.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Offers the app's first game's tutorial for free coins: after the welcome (stage 0) or after the
// daily bonus (stage 1), from the remote "tutorial_prompt_dialog" record, and again at a later start
// when an accepted tutorial was left unfinished. Accepting loads that game and starts its tutorial;
// the dialog closes once that is done.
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
  // The game the offer loads: four-card keno in the keno apps, else the app's configured game.
  static Game TutorialGame();
  // A tutorial accepted here was left before it completed, and the offer is switched on.
  static bool InterruptedTutorialWaiting();

  void Start() override;
  void OnPlayTutorial();
  void OnDontPlayTutorial();

private:
  void StartTutorial();

  bool tutorialRequested_ = false;
  engine::Subscription playClick_, skipClick_;
};
