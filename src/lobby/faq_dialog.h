#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/event.h"
#include "engine/subtree_ref.h"
#include "shell/dialog.h"

namespace engine {
class RectTransform;
class Routine;
class SceneObject;
class ScrollRect;
}  // namespace engine

// Questions and answers that fold open when a question is pressed; remote "faq_questions", or
// the built-in questions without it.
class FAQDialog : public Dialog {
public:
  struct FAQData {
    FAQData() = default;
    FAQData(std::string questionText, std::string answerText)
        : question(std::move(questionText)), answer(std::move(answerText)) {}
    std::string question;
    std::string answer;
  };
  // Without a "questions" array the scene's buttons stay as they are.
  struct FAQConfigResponse {
    std::optional<std::vector<FAQData>> questions;
  };

  static constexpr const char* kQuestionsKey = "faq_questions";

  // Scene data: the scroll view and the object whose children are the question buttons.
  engine::ScrollRect* scroll = nullptr;
  engine::SceneObject* faqContent = nullptr;
  static inline std::int32_t questionPressedIndex = 0;

  void OnCreated() override;
  // Scrolls the pressed question's answer into view once it is laid out.
  void ResetScroll(std::int32_t questionIndex);

  static FAQConfigResponse GetFallBackValue();
};

void from_json(const nlohmann::json& json, FAQDialog::FAQData& data);
void from_json(const nlohmann::json& json, FAQDialog::FAQConfigResponse& response);

// A question button of the question dialogs: pressing it folds its answer open or shut.
class AnswerButton : public engine::Component {
public:
  AnswerButton() = default;
  AnswerButton(const AnswerButton& other);

  // The FAQ dialog that scrolls to an opened answer; none in the game-information dialog.
  FAQDialog* dialog = nullptr;
  // The button's sibling index, taken at start.
  std::int32_t qIndex = 0;

  // Scene data; a copy refers to its own parts.
  void SetParts(engine::Button* button, engine::RectTransform* answerObject, engine::Text* question);
  engine::Button* btn() const;
  engine::SceneObject* answer() const;
  // The label inside the answer object.
  engine::Text* answerText() const;
  engine::Text* questionText() const;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<AnswerButton>(); }

  void SetQuestionData(const FAQDialog::FAQData& data);
  void OnPressed();

private:
  engine::SubtreeRef<engine::Button> btn_;
  engine::SubtreeRef<engine::RectTransform> answer_;
  engine::SubtreeRef<engine::Text> questionText_;
  engine::Subscription click_;
};

// Gives the dialog's active question buttons the questions in order: the first button is the
// template, cloned under its parent for questions beyond the buttons; surplus buttons are hidden.
void FillQuestionButtons(engine::SceneObject& dialogObject, const std::vector<FAQDialog::FAQData>& questions);
// Where the content's vertical scroll position goes for the pressed child: the share of the
// children's vertical scale from the pressed one on, 0 for the last; none without children.
std::optional<float> QuestionScrollPosition(const engine::SceneObject& content, std::int32_t pressedIndex);
// Waits for the end of the frame, so the opened answer is laid out, then scrolls.
engine::Routine ScrollToQuestion(engine::ScrollRect* scroll, engine::SceneObject* content, std::int32_t pressedIndex);
