/*
 * Fills the dialog's questions from remote configuration on creation and scrolls the enabled
 * dialog to a chosen question.
 */
#include "lobby/game_info_dialog.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine.h"
#include "lobby/faq_dialog.h"
#include "services/telemetry/remote_config_manager.h"

void GameInfoDialog::OnEnable() { Instance = this; }

void GameInfoDialog::OnDisable() {
  // Another dialog may have registered itself since, and its registration must survive this one's
  // disabling.
  if (Instance == this) Instance = nullptr;
}

void GameInfoDialog::OnCreated() {
  Dialog::OnCreated();
  if (!RemoteConfigManager::IsInitialised()) return;
  const auto questions =
      RemoteConfigManager::TryToGetAndConvertJSON<std::vector<FAQDialog::FAQData>>(kGameInfoKey, {});
  if (!questions.empty()) FillQuestionButtons(Object(), questions);
}

void GameInfoDialog::ResetScroll(std::int32_t questionIndex) {
  if (!Instance) return;
  // Recorded only when a dialog is enabled; the routine then runs on that dialog.
  questionPressedIndex = questionIndex;
  Instance->StartRoutine(ScrollToQuestion(Instance->scroll, Instance->gameInfo, questionIndex), "ResetScroll");
}
