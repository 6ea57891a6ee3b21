/*
 * Loads option pages by key and instantiates them under content. Start launches a routine per key
 * without waiting for the one before, while AddDebugOptions awaits each key before it begins the
 * next. Both end in AddPage, which skips a null page or container.
 */
#include "lobby/settings_interface.h"

#include <memory>

#include "engine/content.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "lobby/help_dialog.h"
#include "shell/addressable_utilities.h"
#include "shell/dialog_system.h"
#include "shell/kx_asset_manager.h"

namespace {

// A key without content makes no page; the loader has said why.
void AddPage(engine::SceneObject* content, const std::shared_ptr<engine::Prefab>& page) {
  if (content && page) page->Instantiate(*content);
}

}  // namespace

void SettingsInterface::Start() {
  // The callbacks capture this, so content is read when a load completes and not when it starts.
  for (const std::string_view key : SettingsContentConfig::SettingsDialogContentAddressable)
    StartRoutine(AddressableUtilities::LoadAssetReferenceAsync<engine::Prefab>(
        std::string(key), [this](std::shared_ptr<engine::Prefab> page, engine::LoadHandle) { AddPage(content, page); }));
}

engine::Routine SettingsInterface::AddDebugOptions() {
  for (const std::string& key : debugOptions)
    co_await AddressableUtilities::LoadAssetReferenceAsync<engine::Prefab>(
        key, [this](std::shared_ptr<engine::Prefab> page, engine::LoadHandle) { AddPage(content, page); });
}

void SettingsInterface::OpenHelp() { DialogSystem::Push<HelpDialog>(DialogSystem::OpenMethod::Stack); }
