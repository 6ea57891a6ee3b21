#pragma once

#include <string>

#include "engine/event.h"
#include "shell/dialog.h"
#include "shell/survey_data.h"

// Offers coins for answering an outside survey (remote "survey_info") and opens its https page.
// Without a record, or before remote configuration is initialised, it closes as soon as it opens.
class SurveyDialog : public Dialog {
public:
  static constexpr const char* kSurveyKey = "survey_info";
  // Each completed survey's lower-cased address after a comma, in completion order.
  static constexpr const char* kCompletedSurveysKey = "completed_surveys";

  // Scene data.
  engine::Text* title = nullptr;
  engine::Text* description = nullptr;
  engine::Text* buttonLabel = nullptr;
  engine::Button* surveyButton = nullptr;
  // Read at creation.
  SurveyData surveyData;

  void OnCreated() override;
  void Open() override;
  // Pays the coins once per dialog, and not for a survey already completed, records the survey,
  // opens its page and closes. An address that is not https is refused: nothing is paid or opened.
  void OpenLink();

private:
  bool hasRecord_ = false;
  bool linkPressed_ = false;
  engine::Subscription surveyClick_;
};
