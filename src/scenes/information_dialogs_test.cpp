/*
 * Drives the dialogs the way a player meets them: remote values are activated, a dialog is pushed
 * on the manager's stack, and frames are stepped until it has opened or closed itself. Button
 * presses are raised straight on the click events, and the results are read from the dialog's own
 * labels and objects, the credit balance, the stored settings and a recording opener. The remote
 * values have to be in place before the push, and a dialog closed by a test needs frames to go
 * away before the next one is looked up.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "economy/purchase_dialog.h"
#include "engine/button.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/faq_dialog.h"
#include "lobby/game_info_dialog.h"
#include "lobby/survey_dialog.h"
#include "platform/url_opener.h"
#include "poker/round/bet_denom_select_button.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/register_all.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/dialog_system.h"

namespace {

// The chooser and the remote-filled dialogs over the one-hand screen, opened through the app's
// dialog manager.
class InformationDialogTest : public PanelTest {
protected:
  // Leftover static state is cleared first and the recording opener is installed before the scene
  // loads, so whatever the screen starts already meets both.
  void SetUp() override {
    PanelTest::SetUp();
    ResetBuiltScreen();
    BetDenomSelectDialog::ResetForTests();
    platform::UrlOpener::Install(opener_);
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
    engine::SceneManager::Instance().Load("Poker_SinglePlay");
    Frames(10);
    // The manager finishes its set-up over a number of frames. The bound of 1000 turns a set-up
    // that never finishes into a failed assertion instead of a hang.
    for (int i = 0; i < 1000 && !DialogSystem::dialogsInitialised; ++i) Frame();
    ASSERT_TRUE(DialogSystem::dialogsInitialised);
  }
  // The base tears down while the recording opener is still installed; the opener is reset last.
  void TearDown() override {
    PanelTest::TearDown();
    ResetBuiltScreen();
    platform::UrlOpener::ResetForTests();
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // Sets the remote values as fetched, then opens the dialog.
  template <typename T>
  static T* Open(std::map<std::string, std::string> remote = {}) {
    // A call without arguments activates an empty set, which counts as fetched but holds no key.
    // That differs from remote configuration that is not ready, so tests of the latter push the
    // dialog themselves.
    RemoteConfigManager::SetActivatedValues(std::move(remote));
    DialogSystem::Push<T>(DialogSystem::OpenMethod::Stack);
    // Twenty frames cover opening as well as a dialog that closes itself at once. In the second
    // case the lookup returns null, which the survey test relies on.
    Frames(20);
    return DialogSystem::Find<T>();
  }

  // Gives the texts in hierarchy order, so comparing with an expected list also checks the order.
  // Hidden buttons have to stay out of it: two remote questions must give exactly Q0 and Q1
  // although the scene has more buttons.
  static std::vector<std::string> ShownQuestions(const engine::SceneObject& content) {
    std::vector<std::string> questions;
    for (const AnswerButton* button : content.GetComponentsInChildren<AnswerButton>())
      questions.push_back(button->questionText()->text);
    return questions;
  }

  // Returns bare, comma-separated records without brackets: for 2,
  // {"question":"Q0","answer":"A0"},{"question":"Q1","answer":"A1"}. The caller adds the array,
  // and for the FAQ the object around it.
  static std::string Questions(int count) {
    std::string list;
    for (int i = 0; i < count; ++i)
      list += (i ? "," : "") + std::string(R"({"question":"Q)") + std::to_string(i) + R"(","answer":"A)" +
              std::to_string(i) + "\"}";
    return list;
  }

  // The test framework builds a new fixture object for each test, so the record of opened
  // addresses starts empty every time.
  std::shared_ptr<platform::RecordingUrlOpener> opener_ = std::make_shared<platform::RecordingUrlOpener>();
};

// ---- denomination chooser

TEST_F(InformationDialogTest, TheChooserHidesExactlyTheBlacklistedAmountsAndAlwaysWritesItsHeader) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> remote;
    std::vector<int> hidden;
  };
  const std::string key = BetDenomSelectDialog::kBlacklistKey;
  // The first four cases hide nothing: a missing, empty or unreadable list leaves all six amounts
  // on offer.
  const std::vector<Case> cases{
      {"missing key", {}, {}},
      {"empty list", {{key, R"({"blacklist": []})"}}, {}},
      {"no list", {{key, R"({"other": [1]})"}}, {}},
      {"unreadable", {{key, "[1, 5"}}, {}},
      {"two amounts, in any order, twice", {{key, R"({"blacklist": [5, 1, 5]})"}}, {1, 5}},
      {"every amount", {{key, R"({"blacklist": [1, 5, 25, 100, 500, 2500]})"}}, {1, 5, 25, 100, 500, 2500}},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BetDenomSelectDialog* dialog = Open<BetDenomSelectDialog>(c.remote);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->header->text, "CHOOSE YOUR CREDIT AMOUNT");
    ASSERT_EQ(dialog->amountButtons.size(), 6u);
    for (const engine::Button* button : dialog->amountButtons) {
      const int bet = button->GetComponent<BetDenomSelectButton>()->bet;
      // With the list 5, 1, 5 the amounts 1 and 5 are found and must be inactive, while 25 is not
      // found and must stay active; order and repeats make no difference.
      const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), bet) != c.hidden.end();
      EXPECT_EQ(button->Object().ActiveSelf(), !hidden) << bet;
    }
    // The way out and the store stay whatever the list holds.
    EXPECT_TRUE(dialog->closeButton->Object().ActiveInHierarchy());
    EXPECT_TRUE(dialog->Object().FindInSubtree("BetDenomStore")->ActiveInHierarchy());
    dialog->Close();
    // Lets the closed chooser go, so that the next case's lookup finds its own dialog.
    Frames(20);
  }
}

TEST_F(InformationDialogTest, TheStoreButtonClosesTheChooserAndOpensTheStorePlacedAsTheChooser) {
  BetDenomSelectDialog* chooser = Open<BetDenomSelectDialog>();
  ASSERT_NE(chooser, nullptr);
  chooser->Object().FindInSubtree("BetDenomStore")->GetComponent<engine::Button>()->onClick.Raise();
  Frames(20);
  EXPECT_EQ(DialogSystem::Find<BetDenomSelectDialog>(), nullptr);
  const PurchaseDialog* store = DialogSystem::Find<PurchaseDialog>();
  ASSERT_NE(store, nullptr);
  // The store carries the name of the dialog it was opened from, not its own.
  EXPECT_EQ(store->PlacementName(), "BetDenomSelectDialog");
}

// ---- FAQ

TEST_F(InformationDialogTest, TheFAQShowsTheBuiltInQuestionsOrTheRemoteOnesHidingOrCloningButtons) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> remote;
    std::vector<std::string> shown;
  };
  const std::vector<std::string> builtIn{"What are my credits?", "Can I cash out?", "Is the game rigged?",
                                         "How do I transfer my credits from one device to another?"};
  const std::string key = FAQDialog::kQuestionsKey;
  // Absent or unreadable questions fall back to the built-in four, but a readable empty list is
  // taken at its word and shows none.
  const std::vector<Case> cases{
      {"missing key", {}, builtIn},
      {"unreadable", {{key, "{\"questions\": ["}}, builtIn},
      {"an object without questions", {{key, R"({"other": []})"}}, builtIn},
      {"no questions", {{key, R"({"questions": []})"}}, {}},
      {"fewer than the buttons", {{key, "{\"questions\": [" + Questions(2) + "]}"}}, {"Q0", "Q1"}},
      {"more than the buttons", {{key, "{\"questions\": [" + Questions(6) + "]}"}}, {"Q0", "Q1", "Q2", "Q3", "Q4", "Q5"}},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FAQDialog* dialog = Open<FAQDialog>(c.remote);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownQuestions(*dialog->faqContent), c.shown);
    // Clones sit after the scene's buttons and carry their own answers.
    const std::vector<AnswerButton*> shown = dialog->faqContent->GetComponentsInChildren<AnswerButton>();
    // Only the case of six questions needs clones: four buttons come from the scene, so the last
    // two are copies and the final one has the zero-based sibling index 5.
    if (shown.size() == 6) {
      EXPECT_EQ(shown.back()->Object().SiblingIndex(), 5);
      EXPECT_EQ(shown.back()->answerText()->text, "A5");
      // A clone that still pointed at the original's answer object would fold the wrong answer
      // open.
      EXPECT_NE(shown.back()->answer(), shown.front()->answer());
    }
    dialog->Close();
    Frames(20);
  }
}

TEST_F(InformationDialogTest, PressingAQuestionFoldsItsAnswerOpenAndScrollsItIntoViewAndAgainFoldsItShut) {
  const int count = 8;
  FAQDialog* dialog = Open<FAQDialog>({{FAQDialog::kQuestionsKey, "{\"questions\": [" + Questions(count) + "]}"}});
  ASSERT_NE(dialog, nullptr);
  const std::vector<AnswerButton*> buttons = dialog->faqContent->GetComponentsInChildren<AnswerButton>();
  ASSERT_EQ(buttons.size(), static_cast<std::size_t>(count));
  const auto press = [&](int index) {
    buttons[index]->btn()->onClick.Raise();
    Frames(2);
  };
  // Two questions that follow the general rule, and the last one, which is the exception.
  for (const int pressed : {2, 5, count - 1}) {
    SCOPED_TRACE(pressed);
    press(pressed);
    EXPECT_TRUE(buttons[pressed]->answer()->ActiveSelf());
    EXPECT_EQ(FAQDialog::questionPressedIndex, pressed);
    // The last question goes to the bottom; any other p of n to (n - p) / n.
    const float expected = pressed == count - 1 ? 0.0f : static_cast<float>(count - pressed) / count;
    EXPECT_NEAR(dialog->scroll->VerticalNormalizedPosition(), expected, 1e-3f);
    // Folding it shut leaves the content where it is.
    dialog->scroll->SetVerticalNormalizedPosition(0.5f);
    const engine::RectTransform& content = *dialog->scroll->Content();
    const float before = content.AnchoredPosition().y;
    // A marker no question has: if folding shut recorded the press, the index would no longer be
    // -1.
    FAQDialog::questionPressedIndex = -1;
    press(pressed);
    EXPECT_FALSE(buttons[pressed]->answer()->ActiveSelf());
    EXPECT_EQ(FAQDialog::questionPressedIndex, -1);
    // The anchored position is compared because the normalized one depends on the content's
    // height, which changes when an answer folds.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, before);
  }
}

// ---- game information

TEST_F(InformationDialogTest, GameInformationIsReadOnlyOnceRemoteConfigurationIsInitialised) {
  // The scene's own content before remote configuration is ready.
  DialogSystem::Push<GameInfoDialog>(DialogSystem::OpenMethod::Stack);
  // Pushed directly, since Open would activate remote values and so end the state under test.
  Frames(20);
  GameInfoDialog* dialog = DialogSystem::Find<GameInfoDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(GameInfoDialog::Instance, dialog);
  const std::vector<std::string> sceneContent = ShownQuestions(*dialog->gameInfo);
  ASSERT_EQ(sceneContent.size(), 1u);
  dialog->Close();
  Frames(20);
  // The static pointer follows the dialog's life: set while it is open, null again once it has
  // closed.
  EXPECT_EQ(GameInfoDialog::Instance, nullptr);

  engine::LogCapture log;
  // This key holds a bare array, unlike the FAQ's object. The object form is therefore not
  // accepted, and an empty array keeps the scene's content where the FAQ would show nothing.
  for (const std::string& wrapped : {std::string("{\"questions\": [") + Questions(2) + "]}", std::string("[]")}) {
    dialog = Open<GameInfoDialog>({{GameInfoDialog::kGameInfoKey, wrapped}});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownQuestions(*dialog->gameInfo), sceneContent) << wrapped;
    dialog->Close();
    Frames(20);
  }

  dialog = Open<GameInfoDialog>({{GameInfoDialog::kGameInfoKey, "[" + Questions(3) + "]"}});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ShownQuestions(*dialog->gameInfo), (std::vector<std::string>{"Q0", "Q1", "Q2"}));
}

TEST_F(InformationDialogTest, GameInformationAnswersFoldWithoutScrolling) {
  GameInfoDialog* dialog = Open<GameInfoDialog>({{GameInfoDialog::kGameInfoKey, "[" + Questions(8) + "]"}});
  ASSERT_NE(dialog, nullptr);
  const std::vector<AnswerButton*> buttons = dialog->gameInfo->GetComponentsInChildren<AnswerButton>();
  ASSERT_EQ(buttons.size(), 8u);
  // These buttons have no FAQ dialog set, so a press folds the answer without a scroll.
  EXPECT_EQ(buttons[3]->dialog, nullptr);
  const float before = dialog->scroll->VerticalNormalizedPosition();
  buttons[3]->btn()->onClick.Raise();
  Frames(2);
  EXPECT_TRUE(buttons[3]->answer()->ActiveSelf());
  EXPECT_NEAR(dialog->scroll->VerticalNormalizedPosition(), before, 1e-3f);
}

// ---- survey

constexpr const char* kSurvey =
    R"({"enabled": true, "surveyUrl": "https://Example.org/Survey", "title": "TELL US", )"
    R"("description": "Two minutes of questions.", "freeCoins": 500})";

TEST_F(InformationDialogTest, WithoutASurveyRecordTheDialogClosesAtOnceAndPaysNothing) {
  const std::int64_t coins = CreditManager::Credits();
  // No record at all, then a record cut off in the middle of its JSON.
  for (const std::map<std::string, std::string>& remote :
       {std::map<std::string, std::string>{}, {{SurveyDialog::kSurveyKey, "{\"title\": "}}}) {
    EXPECT_EQ(Open<SurveyDialog>(remote), nullptr);
  }
  // Remote configuration not ready: closed as well.
  RemoteConfigManager::ResetForTests();
  // Pushed directly again: Open would make remote configuration ready.
  DialogSystem::Push<SurveyDialog>(DialogSystem::OpenMethod::Stack);
  Frames(20);
  EXPECT_EQ(DialogSystem::Find<SurveyDialog>(), nullptr);
  EXPECT_EQ(CreditManager::Credits(), coins);
}

TEST_F(InformationDialogTest, TheSurveyPaysOncePerDialogAndNothingForASurveyAlreadyCompleted) {
  const std::int64_t coins = CreditManager::Credits();
  SurveyDialog* dialog = Open<SurveyDialog>({{SurveyDialog::kSurveyKey, kSurvey}});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title->text, "TELL US");
  EXPECT_EQ(dialog->description->text, "Two minutes of questions.");
  EXPECT_EQ(dialog->buttonLabel->text, "Claim 500 Coins");
  // A second press while the dialog slides away.
  dialog->surveyButton->onClick.Raise();
  // No frame runs between the two presses, so the dialog still exists and has to refuse the second
  // one itself.
  dialog->surveyButton->onClick.Raise();
  EXPECT_EQ(CreditManager::Credits(), coins + 500);
  // The address is stored in lower case behind a comma, while the opener below receives it as the
  // record spells it. One opened address also shows that the second press opened nothing.
  EXPECT_EQ(engine::StoredSettings::GetString("completed_surveys"), ",https://example.org/survey");
  EXPECT_EQ(opener_->opened, (std::vector<std::string>{"https://Example.org/Survey"}));
  Frames(20);
  EXPECT_EQ(DialogSystem::Find<SurveyDialog>(), nullptr);

  // The same survey again: recorded and opened, not paid.
  dialog = Open<SurveyDialog>({{SurveyDialog::kSurveyKey, kSurvey}});
  ASSERT_NE(dialog, nullptr);
  dialog->surveyButton->onClick.Raise();
  EXPECT_EQ(CreditManager::Credits(), coins + 500);
  // Completion is appended without looking for an earlier entry, so the same address stands twice;
  // the balance above is still only 500 higher.
  EXPECT_EQ(engine::StoredSettings::GetString("completed_surveys"),
            ",https://example.org/survey,https://example.org/survey");
  EXPECT_EQ(opener_->opened.size(), 2u);
}

TEST_F(InformationDialogTest, ASurveyAddressThatIsNotHttpsIsRefusedLoggedAndPaysNothing) {
  const std::int64_t coins = CreditManager::Credits();
  // Three addresses with another scheme, and one with the right scheme but a space in it, which is
  // refused too.
  for (const char* url : {"http://example.org/survey", "mailto:survey@example.org", "javascript:alert(1)",
                          "https://example.org/a b"}) {
    SCOPED_TRACE(url);
    // A new capture per address, so an error logged for an earlier one cannot satisfy this check.
    engine::LogCapture log;
    const std::string record = std::string(R"({"surveyUrl": ")") + url + R"(", "freeCoins": 500})";
    SurveyDialog* dialog = Open<SurveyDialog>({{SurveyDialog::kSurveyKey, record}});
    ASSERT_NE(dialog, nullptr);
    dialog->surveyButton->onClick.Raise();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "https"));
    Frames(20);
    EXPECT_EQ(DialogSystem::Find<SurveyDialog>(), nullptr);
  }
  // Checked after the loop, so one payment, opened address or stored entry from any of the four
  // would fail here.
  EXPECT_EQ(CreditManager::Credits(), coins);
  EXPECT_TRUE(opener_->opened.empty());
  EXPECT_FALSE(engine::StoredSettings::HasKey("completed_surveys"));
}

}  // namespace
