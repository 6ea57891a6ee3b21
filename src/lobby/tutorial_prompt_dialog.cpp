#include "lobby/tutorial_prompt_dialog.h"

#include <nlohmann/json.hpp>

#include "services/telemetry/remote_config_manager.h"

namespace {

struct PromptRecord {
  bool Enabled = false;
  std::int32_t DisplayStage = 0;
};

void from_json(const nlohmann::json& json, PromptRecord& record) {
  record.Enabled = json.value("Enabled", false);
  record.DisplayStage = json.value("DisplayStage", 0);
}

PromptRecord Read() {
  if (!RemoteConfigManager::IsInitialised()) return {};
  return RemoteConfigManager::TryToGetAndConvertJSON<PromptRecord>("tutorial_prompt_dialog", PromptRecord{});
}

}  // namespace

bool TutorialPromptDialog::Enabled() { return Read().Enabled; }
std::int32_t TutorialPromptDialog::DisplayStage() { return Read().DisplayStage; }
