/*
 * Makes a click on the quit button quit the engine.
 */
#include "lobby/quit_setting.h"

#include "engine/engine.h"
#include "lobby/settings_binding.h"

void QuitSetting::Awake() {
  click_ = settings_binding::BindButton(quitBtn, [] { engine::Engine::Instance().Quit(); });
}
