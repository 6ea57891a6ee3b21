/*
 * Fills the survey dialog from remote configuration and, when its button is pressed, pays the
 * coins, records the address and opens the page. OnCreated reads the record and subscribes the
 * button, Open closes the dialog again when there was no record, and OpenLink acts on the first
 * press only. The stored list of completed addresses carries over between dialogs, so a survey
 * found there is opened again but not paid again.
 */
#include "lobby/survey_dialog.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "economy/credit_manager.h"
#include "engine/button.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "platform/url_opener.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"

namespace {

// Present only when "survey_info" is there and readable.
struct SurveyOffer {
  std::optional<SurveyData> data;
};

void from_json(const nlohmann::json& json, SurveyOffer& offer) { offer.data = json.get<SurveyData>(); }

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsCompleted(const std::string& loweredUrl) {
  // The list is stored as ",a,b", so the added comma lets the last entry match too. Requiring a
  // comma on both sides keeps an address from matching a longer one that begins with it.
  const std::string completed = engine::StoredSettings::GetString(SurveyDialog::kCompletedSurveysKey) + ",";
  return completed.find("," + loweredUrl + ",") != std::string::npos;
}

}  // namespace

void SurveyDialog::OnCreated() {
  Dialog::OnCreated();
  if (!RemoteConfigManager::IsInitialised()) return;
  const SurveyOffer offer = RemoteConfigManager::TryToGetAndConvertJSON<SurveyOffer>(kSurveyKey, {});
  if (!offer.data) return;
  hasRecord_ = true;
  surveyData = *offer.data;
  if (title) title->text = surveyData.title;
  if (description) description->text = surveyData.description;
  if (buttonLabel) buttonLabel->text = fmt::format("Claim {0} Coins", surveyData.freeCoins);
  if (surveyButton) surveyClick_ = surveyButton->onClick.Subscribe([this] { OpenLink(); });
}

void SurveyDialog::Open() {
  Dialog::Open();
  if (!hasRecord_) Close();
}

void SurveyDialog::OpenLink() {
  // A press during the close animation, or a second press, pays nothing more.
  if (linkPressed_) return;
  linkPressed_ = true;
  const std::string& url = surveyData.surveyUrl;
  if (!platform::UrlOpener::IsWebAddress(url)) {
    engine::Log::Error("The survey address is not an https address; it is not opened and pays nothing");
    Close();
    return;
  }
  const std::string lowered = Lowered(url);
  {
    // Payment and record share one transaction, so coins are not stored without the entry that
    // stops a second payment. The enclosing braces end it before Save.
    const engine::StoredSettings::Transaction grantAndRecord;
    if (surveyData.freeCoins > 0 && !IsCompleted(lowered)) CreditManager::AddCoins(surveyData.freeCoins);
    engine::StoredSettings::SetString(kCompletedSurveysKey,
                                      engine::StoredSettings::GetString(kCompletedSurveysKey) + "," + lowered);
  }
  engine::StoredSettings::Save();
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  Velkrin::LogSurveyUrlClick(url);
  platform::UrlOpener::Current().Open(url);
  Close();
}
