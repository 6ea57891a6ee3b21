/*
 * Fills the GameDialogs hooks with functions that push the lobby's dialogs, so callers need only
 * those hooks and not the dialog types.
 */
#include "lobby/game_dialog_openers.h"

#include <functional>
#include <utility>

#include "lobby/help_dialog.h"
#include "lobby/level_up_dialog.h"
#include "lobby/review_pre_prompt_dialog.h"
#include "lobby/settings_dialog.h"
#include "poker/round/game_dialogs.h"
#include "shell/dialog_system.h"

namespace {

// Adapts a callback taking any Dialog to the typed one Push expects; without a callback, init
// stays empty.
template <typename T>
GameDialogs::Opener PushOf() {
  return [](std::function<void(Dialog&)> onCreated) {
    std::function<void(T&)> init;
    if (onCreated) init = [cb = std::move(onCreated)](T& dialog) { cb(dialog); };
    DialogSystem::Push<T>(DialogSystem::OpenMethod::Stack, std::move(init));
  };
}

}  // namespace

void ConnectGameDialogs() {
  GameDialogs::settings = PushOf<SettingsDialog>();
  GameDialogs::levelUp = PushOf<LevelUpDialog>();
  GameDialogs::help = PushOf<HelpDialog>();
  // Assigned directly, as this hook runs a check and does not go through PushOf.
  GameDialogs::bigWin = ReviewPrePromptDialog::BigWinRateUsCheck;
}
