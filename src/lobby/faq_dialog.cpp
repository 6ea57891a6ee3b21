/*
 * Turns a list of questions from remote config, or the built-in list, into buttons whose answers
 * fold open and shut. The from_json overloads fill the data, and OnCreated hands it to
 * FillQuestionButtons, which reuses the scene's AnswerButtons and clones more when they run out. A
 * press toggles the button's answer object; opening one also goes through the dialog's ResetScroll
 * to ScrollToQuestion, which moves the scroll view at the end of the frame. The two halves meet in
 * qIndex, which has to match the button's place among the children of faqContent.
 */
#include "lobby/faq_dialog.h"

#include <nlohmann/json.hpp>

#include "engine/button.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "services/telemetry/remote_config_manager.h"

namespace {

std::string TextField(const nlohmann::json& json, const char* key) {
  const auto found = json.find(key);
  // A value of another type, such as a number or null, becomes an empty string here, where
  // get<std::string>() alone would throw.
  return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The object's vertical scale in the world: its own times every parent's.
float VerticalWorldScale(const engine::SceneObject& object) {
  float scale = 1.0f;
  // An object without a RectTransform counts as 1. A local scale of 0.5 under a parent of 2 gives
  // 1.0.
  for (const engine::SceneObject* o = &object; o; o = o->Parent())
    if (const auto* rect = o->GetComponent<engine::RectTransform>()) scale *= rect->LocalScale().y;
  return scale;
}

}  // namespace

void from_json(const nlohmann::json& json, FAQDialog::FAQData& data) {
  if (!json.is_object()) return;
  data.question = TextField(json, "question");
  data.answer = TextField(json, "answer");
}

void from_json(const nlohmann::json& json, FAQDialog::FAQConfigResponse& response) {
  if (!json.is_object()) return;
  const auto questions = json.find("questions");
  // The optional stays empty here, which is not the same as an empty array: without a value
  // OnCreated skips the filling, while an empty list makes FillQuestionButtons hide the buttons it
  // finds.
  if (questions == json.end() || !questions->is_array()) return;
  response.questions = questions->get<std::vector<FAQDialog::FAQData>>();
}

// ---- FAQDialog

void FAQDialog::OnCreated() {
  Dialog::OnCreated();
  const FAQConfigResponse config =
      RemoteConfigManager::TryToGetAndConvertJSON<FAQConfigResponse>(kQuestionsKey, GetFallBackValue());
  if (config.questions) FillQuestionButtons(Object(), *config.questions);
}

void FAQDialog::ResetScroll(std::int32_t questionIndex) {
  // Static, so this is one value for all FAQ dialogs: the question opened last.
  questionPressedIndex = questionIndex;
  StartRoutine(ScrollToQuestion(scroll, faqContent, questionIndex), "ResetScroll");
}

FAQDialog::FAQConfigResponse FAQDialog::GetFallBackValue() {
  return {std::vector<FAQData>{
      {"What are my credits?",
       "Coins are added as soon as they are earned or purchased. 100 coins = 1.00 of in game currency, so a win of "
       "100 coins will increase your game currency amount by 1.00. When in a game, 1 credit is your game currency "
       "divided by your bet denomination. So if you have 1 game currency and play with the 1 denomination, you will "
       "have 1 credit, but if you changed to the .01 denomination you would have 100 game credits."},
      {"Can I cash out?",
       "This game is intended for an adult audience (21+) for amusement purposes only and does not offer \u2018real "
       "money\u2019 gambling, or an opportunity to win real money, prizes, or anything of value based on game play."},
      {"Is the game rigged?",
       "Our games use regular virtual card decks that are randomized and shuffled using proven methods. They are "
       "not rigged in any way."},
      {"How do I transfer my credits from one device to another?",
       "By logging in to one account on two devices, you can carry coin values from one device to the other. To "
       "sign in, return to the app lobby screen and click on the profile icon to the top left. This will present "
       "you with a number of options to log in, and create a free Video poker account."},
  }};
}

// ---- AnswerButton

AnswerButton::AnswerButton(const AnswerButton& other)
    : Component(other),
      dialog(other.dialog),
      qIndex(other.qIndex),
      btn_(other.btn_),
      answer_(other.answer_),
      questionText_(other.questionText_) {}

void AnswerButton::SetParts(engine::Button* button, engine::RectTransform* answerObject, engine::Text* question) {
  btn_.Set(*this, button);
  answer_.Set(*this, answerObject);
  questionText_.Set(*this, question);
}

engine::Button* AnswerButton::btn() const { return btn_.Get(*this); }

engine::SceneObject* AnswerButton::answer() const {
  engine::RectTransform* rect = answer_.Get(*this);
  return rect ? &rect->Object() : nullptr;
}

engine::Text* AnswerButton::answerText() const {
  engine::SceneObject* object = answer();
  return object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
}

engine::Text* AnswerButton::questionText() const { return questionText_.Get(*this); }

void AnswerButton::OnEnable() {
  // The handler captures this, so it is held in click_ only while the button is enabled. The copy
  // constructor leaves click_ out, and a clone subscribes for itself here.
  if (engine::Button* button = btn()) click_ = button->onClick.Subscribe([this] { OnPressed(); });
}

void AnswerButton::OnDisable() { click_ = {}; }

// A clone starts with the template's qIndex from the copy constructor; this replaces it with its
// own place.
void AnswerButton::Start() { qIndex = Object().SiblingIndex(); }

void AnswerButton::SetQuestionData(const FAQDialog::FAQData& data) {
  if (engine::Text* question = questionText()) question->text = data.question;
  if (engine::Text* text = answerText()) text->text = data.answer;
}

void AnswerButton::OnPressed() {
  engine::SceneObject* shown = answer();
  if (!shown) return;
  if (shown->ActiveSelf()) {
    shown->SetActive(false);
    return;
  }
  // Shown before the scroll is asked for, so the layout at the end of the frame includes the
  // answer. Folding shut leaves the scroll position alone.
  shown->SetActive(true);
  if (dialog) dialog->ResetScroll(qIndex);
}

// ---- shared by the question dialogs

void FillQuestionButtons(engine::SceneObject& dialogObject, const std::vector<FAQDialog::FAQData>& questions) {
  std::vector<AnswerButton*> buttons = dialogObject.GetComponentsInChildren<AnswerButton>();
  if (buttons.empty()) return;
  // Refers to the component, not to the vector's slot, so it stays valid when push_back below
  // reallocates.
  AnswerButton& questionTemplate = *buttons.front();
  const std::size_t existing = buttons.size();
  // Runs to the larger of the two counts. With 2 buttons and 4 questions, the last two passes
  // clone "Copy3" and "Copy4"; with 3 buttons and 1 question, the last two passes hide a button.
  for (std::size_t i = 0; i < questions.size() || i < existing; ++i) {
    if (i >= questions.size()) {
      buttons[i]->Object().SetActive(false);
      continue;
    }
    // Each pass adds at most one button, so i equals buttons.size() here and buttons[i] exists
    // after the push.
    if (i >= buttons.size()) {
      engine::SceneObject& copy = engine::Instantiate(questionTemplate.Object(), questionTemplate.Object().Parent());
      copy.SetName(questionTemplate.Object().Name() + "Copy" + std::to_string(i + 1));
      buttons.push_back(copy.GetComponent<AnswerButton>());
    }
    buttons[i]->SetQuestionData(questions[i]);
  }
}

std::optional<float> QuestionScrollPosition(const engine::SceneObject& content, std::int32_t pressedIndex) {
  const auto& children = content.Children();
  if (children.empty()) return std::nullopt;
  const auto lastIndex = static_cast<std::int32_t>(children.size()) - 1;
  float total = 0;
  float partial = 0;
  for (const auto& child : children) {
    // The children share their ancestors, so that common factor cancels in the ratio and only
    // their own scales tell them apart.
    const float scale = VerticalWorldScale(*child);
    total += scale;
    // With four children of scale 1, pressing index 1 gives 3 / 4 = 0.75 and index 0 gives 1. The
    // last index adds nothing and gives 0 instead of 0.25.
    if (child->SiblingIndex() >= pressedIndex && pressedIndex != lastIndex) partial += scale;
  }
  // Children all scaled to zero would otherwise mean a division by zero; without a value the
  // scroll view isn't moved.
  if (total == 0) return std::nullopt;
  return partial / total;
}

engine::Routine ScrollToQuestion(engine::ScrollRect* scroll, engine::SceneObject* content, std::int32_t pressedIndex) {
  co_await engine::EndOfFrame();
  if (!scroll || !content) co_return;
  if (const auto position = QuestionScrollPosition(*content, pressedIndex)) scroll->SetNormalizedPosition({0, *position});
}
