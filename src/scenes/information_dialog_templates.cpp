/*
 * Builds four dialogs and registers their builders as prefabs under fixed names. Each builder
 * makes a root under the given parent, adds the dialog's component and stores pointers to the
 * labels and buttons it creates in that component. The FAQ and game info dialogs share a scrolling
 * list of folding questions. The survey and copy text dialogs start with empty labels that are
 * filled from elsewhere.
 */
#include "scenes/information_dialog_templates.h"

#include <string>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "lobby/faq_dialog.h"
#include "lobby/game_info_dialog.h"
#include "lobby/survey_dialog.h"
#include "scenes/screen_widgets.h"
#include "shell/copy_text_dialog.h"

namespace scenes {
namespace {

using engine::SceneObject;

constexpr engine::Color kAnswerColour{0.1f, 0.18f, 0.38f, 1.0f};
constexpr float kLineWidth = 560.0f;
// 20 less than the list's width, which leaves 10 on either side of a centred question.
constexpr float kQuestionWidth = 540.0f;

// A column that takes its children's preferred heights.
void FitColumn(SceneObject& object, float spacing) {
  Column(object, spacing, engine::TextAnchor::UpperCenter);
  // Sets the object's height from its children, so a question grows when its answer opens and the
  // list around it grows too.
  object.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
}

// The scroll view of a question dialog; answers its content, whose children are the questions.
SceneObject& AddQuestionList(SceneObject& panel, const std::string& name, engine::ScrollRect*& scroll) {
  // Also hands the new view's ScrollRect back through scroll, which the callers bind straight to
  // their dialog's field.
  SceneObject& view = engine::AddUiChild(panel, name + "Scroll");
  engine::AddPreferredSize(view, kLineWidth, 660);
  view.AddComponent<engine::Image>().color = {0, 0, 0, 0.2f};
  // The mask clips by the Image added above; showing its graphic keeps the dark backdrop visible.
  view.AddComponent<engine::Mask>().showMaskGraphic = true;
  scroll = &view.AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;

  SceneObject& content = engine::AddUiChild(view, name + "Content");
  engine::RectTransform& contentRect = engine::UiRect(content);
  // Anchored along the view's top edge with the pivot at the top, so the list is as wide as the
  // view and grows downwards only. Its height of 0 is replaced by the fitter.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({0, 0});
  FitColumn(content, 8);
  scroll->SetContent(&contentRect);
  return content;
}

// A question button over its folded answer.
AnswerButton& AddQuestion(SceneObject& content, const std::string& name, const FAQDialog::FAQData& data) {
  SceneObject& question = engine::AddUiChild(content, name);
  // Only the width counts here; the fitter works out the height.
  engine::UiRect(question).SetSizeDelta({kQuestionWidth, 0});
  FitColumn(question, 4);
  engine::Button& button = AddTextButton(question, name + "Button", "", {kQuestionWidth, 80});
  // The true also finds a label on an inactive object, which matters as the FAQ and game info
  // roots are inactive while questions are added.
  engine::Text* questionText = button.Object().GetComponentInChildren<engine::Text>(true);
  questionText->fontSize = 22;

  SceneObject& answer = engine::AddUiChild(question, name + "Answer");
  engine::AddPreferredSize(answer, kQuestionWidth, 260);
  answer.AddComponent<engine::Image>().color = kAnswerColour;
  AddLabel(answer, name + "AnswerText", "", 20);
  // An inactive child takes no room in the column, so a folded question is just its button;
  // opening it adds the answer's 260 and the spacing of 4.
  answer.SetActive(false);

  auto& answerButton = question.AddComponent<AnswerButton>();
  answerButton.SetParts(&button, &engine::UiRect(answer), questionText);
  // Button and labels were made with empty text; the wording comes in here, once the parts are
  // known.
  answerButton.SetQuestionData(data);
  return answerButton;
}

// The four built-in questions; remote configuration replaces them when the dialog is made.
SceneObject& BuildFAQDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "FAQDialog");
  // Enabled once its questions are in place: their buttons listen from then on.
  root.SetActive(false);
  auto& dialog = root.AddComponent<FAQDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {620, 900}, "FAQ");
  dialog.faqContent = &AddQuestionList(panel, "FAQ", dialog.scroll);
  int number = 1;
  // Held in a named variable because the loop walks a list inside it; looping over the call's
  // result directly could leave that list destroyed before the first pass.
  const FAQDialog::FAQConfigResponse builtIn = FAQDialog::GetFallBackValue();
  for (const FAQDialog::FAQData& data : *builtIn.questions)
    AddQuestion(*dialog.faqContent, "FAQQuestion" + std::to_string(number++), data).dialog = &dialog;
  dialog.closeButton = &AddTextButton(panel, "FAQClose", "OK", {180, 80});
  // Comes last, after the questions and the close button, so the dialog wakes up complete.
  root.SetActive(true);
  return root;
}

// One general question until remote configuration sends the game's own.
SceneObject& BuildGameInfoDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "GameInfoDialog");
  // Off while the parts are added, for the same reason as in BuildFAQDialog.
  root.SetActive(false);
  auto& dialog = root.AddComponent<GameInfoDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {620, 900}, "GAME INFO");
  dialog.gameInfo = &AddQuestionList(panel, "GameInfo", dialog.scroll);
  AddQuestion(*dialog.gameInfo, "GameInfoQuestion1",
              {"How are the games played?",
               "Every game deals from fairly shuffled decks or draws fairly drawn balls. The help button of each "
               "game screen tells its rules, and its pay table what each win pays."});
  dialog.closeButton = &AddTextButton(panel, "GameInfoClose", "OK", {180, 80});
  root.SetActive(true);
  return root;
}

// Title, description and the claim button come from the survey record.
SceneObject& BuildSurveyDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "SurveyDialog");
  auto& dialog = root.AddComponent<SurveyDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {620, 520}, "");
  // Relies on the panel helper making an object named "Title" even for an empty title; the result
  // is used without a check.
  dialog.title = panel.FindInSubtree("Title")->GetComponent<engine::Text>();
  dialog.description = &AddPanelLine(panel, "SurveyDescription", "", 24, {kLineWidth, 200});
  dialog.surveyButton = &AddTextButton(panel, "SurveyButton", "", {320, 90});
  // The button is made with an empty caption, so the dialog needs this pointer to give it one.
  dialog.buttonLabel = dialog.surveyButton->Object().GetComponentInChildren<engine::Text>();
  dialog.closeButton = &AddTextButton(panel, "SurveyClose", "NOT NOW", {200, 70});
  return root;
}

// What the desktop could not hand on: why, its short form, and the button that copies it whole.
SceneObject& BuildCopyTextDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "CopyTextDialog");
  auto& dialog = root.AddComponent<CopyTextDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {620, 640}, "");
  dialog.titleLabel = panel.FindInSubtree("Title")->GetComponent<engine::Text>();
  // This line and the next are separate labels: the reason here, and below it the short form of
  // the text in its own colour.
  dialog.messageLabel = &AddPanelLine(panel, "CopyTextMessage", "", 24, {kLineWidth, 110});
  dialog.shownLabel = &AddPanelLine(panel, "CopyTextShown", "", 20, {kLineWidth, 160});
  dialog.shownLabel->color = {1.0f, 0.85f, 0.3f, 1.0f};
  dialog.copyButton = &AddTextButton(panel, "CopyTextCopy", "COPY", {220, 80});
  dialog.copyLabel = dialog.copyButton->Object().GetComponentInChildren<engine::Text>();
  dialog.closeButton = &AddTextButton(panel, "CopyTextClose", "OK", {180, 70});
  return root;
}

}  // namespace

// Has to run before one of these dialogs is asked for by name. It passes on the builder functions
// and makes no dialog itself; the names are the lookup keys, so renaming one here means renaming
// it where it is requested.
void RegisterInformationDialogTemplates() {
  engine::Prefab::Register("CopyTextDialog", BuildCopyTextDialog);
  engine::Prefab::Register("FAQDialog", BuildFAQDialog);
  engine::Prefab::Register("GameInfoDialog", BuildGameInfoDialog);
  engine::Prefab::Register("SurveyDialog", BuildSurveyDialog);
}

}  // namespace scenes
