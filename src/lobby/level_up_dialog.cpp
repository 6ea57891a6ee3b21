/*
 * Fills the level-up dialog from the player's current level row and plays the sound, then
 * refreshes the credits of the running game as the dialog closes.
 */
#include "lobby/level_up_dialog.h"

#include <string>

#include "economy/xp_level_progression.h"
#include "economy/xp_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_game_interface.h"
#include "poker/round/game_interface.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"

namespace {

constexpr int kTutorialHintLevel = 2;

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void LevelUpDialog::Start() {
  const XPLevelProgression* table = XPLevelProgression::Instance();
  // Without a progression table the player counts as not maxed, so the ordinary level-up heading
  // shows.
  const bool maxed = table && table->IsXpMaxed(XPManager::UserXP());
  Show(levelUpText, !maxed);
  Show(maxLevelText, maxed);
  // If there is no row, the reward stays 0 and the designed texts and hint are left alone.
  if (const XPLevelData* row = XPManager::GetCurrentLevelData()) {
    rewardAmount = row->coinPayout;
    if (reward) reward->text = std::to_string(rewardAmount) + " COINS";
    if (levelNumber) levelNumber->text = std::to_string(row->levelNumber);
    Show(TutorialMessage, row->levelNumber == kTutorialHintLevel);
  }
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayLevelUp();
}

void LevelUpDialog::OnBeforeClose() {
  // Keno is asked first; poker is refreshed only when no keno game exists.
  if (KenoGameInterface* keno = KenoGameInterface::Instance())
    keno->SetCredits();
  else if (GameInterface* poker = GameInterface::_instance())
    poker->SetCredits();
}
