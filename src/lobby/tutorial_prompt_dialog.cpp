#include "lobby/tutorial_prompt_dialog.h"

#include "services/telemetry/remote_dialog_switch.h"

namespace {

constexpr const char* kSwitchKey = "tutorial_prompt_dialog";

}  // namespace

bool TutorialPromptDialog::Enabled() { return RemoteDialogSwitch::Read(kSwitchKey).Enabled; }
std::int32_t TutorialPromptDialog::DisplayStage() { return RemoteDialogSwitch::Read(kSwitchKey).DisplayStage; }
