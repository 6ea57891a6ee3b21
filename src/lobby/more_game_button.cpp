/*
 * Turns the record in data into one visible, clickable tile, or closes the surrounding popup when
 * no tile matches. The popup fills data and then calls Init, which picks the tile and subscribes
 * the buttons. Each click runs OpenGame, which reads data again at that moment.
 */
#include "lobby/more_game_button.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/scene_object.h"
#include "lobby/more_games_popup_dialog.h"
#include "services/telemetry/velkrin.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"

namespace {

// Init runs in the popup's set-up, before the manager lists the popup, so the close waits for
// the next frame, when the popup is open (or queued).
void ClosePopupOnceOpen(engine::Weak<engine::Component> popup) {
  // The handle is weak because the popup may be gone before the queued call runs; the close is
  // then skipped.
  engine::MainThreadDispatcher::Instance().Enqueue([popup] {
    if (popup.Get()) DialogSystem::CloseInstance<MoreGamesPopupDialog>();
  });
}

}  // namespace

void MoreGameButton::Init() {
  const auto tile = std::find_if(tiles.begin(), tiles.end(),
                                 [this](const Tile& candidate) { return candidate.appId == data.APIAppName; });
  // A matching entry without an object counts as no tile, so the lines below can use object
  // unchecked.
  if (tile == tiles.end() || !tile->object) {
    auto* popup = Object().GetComponentInParent<MoreGamesPopupDialog>();
    ClosePopupOnceOpen(popup ? popup->Handle() : engine::Weak<engine::Component>{});
    return;
  }
  tile->object->SetActive(true);
  button = tile->object->GetComponent<engine::Button>();
  if (glowButton) glowButton->Object().SetActive(true);
  // The old subscriptions go first, so a second Init does not make one click open the app twice.
  clicks_.clear();
  for (engine::Button* target : {button, glowButton, downloadButton})
    if (target) clicks_.push_back(target->onClick.Subscribe([this] { OpenGame(); }));
}

void MoreGameButton::OpenGame() {
  LogManager::Log("Opening Game");
  // The result only labels the log entry; the call that opens the app or store page gets just the
  // bundle id.
  const bool installed = AppInvestigatorBridge::IsPackageInstalled(data.AndroidBundleId);
  Velkrin::LogCrossPromo(data.AppConstantsName, "ProfileDialog", installed ? "App" : "Store");
  AppInvestigatorBridge::OpenAppOrStorePage(data.AndroidBundleId);
}
