/*
 * Exercises the contest dialogs as built from their registered templates, with a scripted back end
 * in place of the server and fake controls that count starts and claims. The fixture registers the
 * templates and gives the controller a new back end for each test; a test then prepares a session,
 * an award or coins and instantiates a dialog by its key. The cash-out and reward dialogs act on
 * that state as they are created, so it has to be in place before Make. Answers are given by hand,
 * which lets a test look at a dialog while a request is pending and again after it succeeds or
 * fails.
 */
#include "scenes/contest_dialog_templates.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/contest_cash_out_dialog.h"
#include "lobby/contest_dialogs.h"
#include "lobby/service_hooks.h"
#include "lobby/contest_widgets.h"
#include "lobby/contest_widgets_test_fixture.h"
#include "poker/core/paytable.h"
#include "services/gameserver/contest_session.h"
#include "services/gameserver/scripted_contest_api.h"
#include "services/web/connection.h"
#include "services/web/server_ping.h"
#include "shell/credit_counter.h"

namespace {

// The packaged contest dialogs over fake contest controls.
class ContestDialogTemplatesTest : public ContestScreensTest {
protected:
  void SetUp() override {
    ContestScreensTest::SetUp();
    scenes::RegisterContestDialogTemplates();
    // Whether a reward dialog is open is static state, so it would otherwise carry over from one
    // test to the next.
    ContestRewardDialog::ResetForTests();
    auto backEnd = std::make_unique<ScriptedContestAPI>();
    // The raw pointer has to be taken before the move. The controller owns the back end
    // afterwards, so api is valid only until the controller is given another one.
    api = backEnd.get();
    ContestController::ReInitialise(std::move(backEnd));
  }
  void TearDown() override {
    Connection::ResetForTests();
    ServerPing::ResetForTests();
    ContestScreensTest::TearDown();
  }

  // The key must name a registered template whose root carries a T, since the component is
  // dereferenced unchecked. The dialog does not come through the DialogSystem here, so OnCreated
  // is called by hand.
  template <typename T>
  T& Make(const std::string& key) {
    engine::SceneObject& parent = engine::CreateObject("Dialogs");
    T& dialog = *engine::Prefab::Make(key)->Instantiate(parent).GetComponent<T>();
    dialog.OnCreated();
    return dialog;
  }
  // Each DecrementHandsPlayed call uses up one of the contest's five hands: 2 leaves 3 to play, 5
  // leaves none. The win becomes the score that a cash-out submits.
  std::shared_ptr<ContestSession> Session(int handsPlayed, int win) {
    auto session = std::make_shared<ContestSession>(Contest());
    for (int i = 0; i < handsPlayed; ++i) session->DecrementHandsPlayed();
    session->AddGameWin(win);
    ContestController::SetCurrentSession(session);
    return session;
  }

  // The controller's back end: the cash-outs' score submissions wait for the test's answer.
  ScriptedContestAPI* api = nullptr;
};

TEST_F(ContestDialogTemplatesTest, TheCashOutAsksAboutTheHandsLeftAndOneOkSendsOneCashOut) {
  Session(2, 12500);
  auto& dialog = Make<ContestCashOutDialog>("ContestCashOutDialog");
  EXPECT_EQ(dialog.Win->PlainText(), "Total Score: 12,500");
  EXPECT_EQ(dialog.Message->PlainText(), "Are you sure you want to quit? You still have 3 hands remaining.");
  EXPECT_TRUE(dialog.cashOutEarlyTitle->Enabled());
  // Creating the dialog with hands left only asks. The two presses that follow come while the
  // first submission is still unanswered, so the second must not send another.
  EXPECT_TRUE(api->submitted.empty());
  dialog.OK->onClick.Raise();
  dialog.OK->onClick.Raise();
  ASSERT_EQ(api->submitted.size(), 1u);
  EXPECT_EQ(api->submitted.front().score, 12500);
}

TEST_F(ContestDialogTemplatesTest, NoHandsLeftCashesOutAtOnce) {
  Session(5, 300);
  auto& dialog = Make<ContestCashOutDialog>("ContestCashOutDialog");
  // With all five hands used there is nothing to ask, so the submission goes out during Make
  // without a press. It stays unanswered here, which is why the dialog is still cashing out.
  EXPECT_EQ(api->submitted.size(), 1u);
  EXPECT_TRUE(dialog.isCashingOut);
}

TEST_F(ContestDialogTemplatesTest, AFailedSubmissionSaysSoAndOkSendsItAgain) {
  // The controller's own controls, so its failure reaches the dialog.
  ContestControls::Set(std::make_unique<ControllerContestControls>());
  // A finished session makes the dialog submit on creation. That is the first of the two
  // submissions counted at the end; the OK press adds the second.
  Session(5, 300);
  auto& dialog = Make<ContestCashOutDialog>("ContestCashOutDialog");
  // Hidden by hand, so that finding it active later proves the failure handling switched it on.
  dialog.closeButton->Object().SetActive(false);
  // The submission came back empty: the session is still there.
  ScriptedContestAPI::Answer(api->pendingSubmit, std::optional<ContestSubmitScoreResponse>{});
  EXPECT_NE(ContestController::CurrentSession(), nullptr);
  EXPECT_EQ(dialog.Message->text, "Error submitting score");
  EXPECT_TRUE(dialog.closeButton->Object().ActiveSelf());
  EXPECT_FALSE(dialog.isCashingOut);
  // The retry reaches the back end.
  dialog.OK->onClick.Raise();
  EXPECT_EQ(api->submitted.size(), 2u);
}

TEST_F(ContestDialogTemplatesTest, ASubmittedCashOutOpensTheResultDialogThenAnnouncesTheCashOut) {
  // The test creates no result dialog itself, it only calls the controller. The dialog found at
  // the end must therefore have been opened through the DialogSystem, which needs both the
  // registered template and the service hooks.
  engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
  DialogSystem::RegisterDefaultTemplate<ContestResultDialog>();
  ConnectServiceHooks();
  int cashOuts = 0;
  // Counting the calls, instead of setting a flag, also catches a cash-out that is announced
  // twice.
  const engine::Subscription counted = ContestController::OnCashOut().Subscribe([&cashOuts] { ++cashOuts; });
  Session(5, 300);
  ContestController::CashOut();
  ContestSubmitScoreResponse response;
  response.score = 300;
  response.rank = 1;
  ScriptedContestAPI::Answer(api->pendingSubmit, std::optional<ContestSubmitScoreResponse>{response});
  Step(5);
  const auto* result = DialogSystem::Find<ContestResultDialog>();
  EXPECT_NE(result, nullptr);
  EXPECT_EQ(cashOuts, 1);
  EXPECT_EQ(ContestController::CurrentSession(), nullptr);
}

TEST_F(ContestDialogTemplatesTest, TheResultShowsOneRowPerStandingAndTheHighlightedPlace) {
  auto& dialog = Make<ContestResultDialog>("ContestResultDialog");
  // The template brings five rows and the response below only four standings, so the last row has
  // to be switched off.
  ASSERT_EQ(dialog.ContestResults.size(), 5u);
  ContestSubmitScoreResponse response;
  response.score = 12500;
  response.rank = 2;
  for (int i = 1; i <= 4; ++i) {
    ContestSubmitScoreLeaderboardData standing;
    standing.rank = i;
    // The standings score 19,999 down to 19,996, so a best score of 12,500 can only come from the
    // response's own score and not from a row.
    standing.score = 20000 - i;
    standing.metadata.displayName = "p" + std::to_string(i);
    response.leaderboard.push_back(standing);
  }
  dialog.Populate(&response);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(dialog.ContestResults[i]->Object().ActiveSelf(), i < 4) << i;
  EXPECT_EQ(dialog.ContestResults[3]->NameText->text, "p4");
  EXPECT_EQ(dialog.PositionMessage->PlainText(), "You are currently in 2nd place!");
  // PlainText leaves the colour tags out, so the raw text is compared too, to check that only the
  // place is highlighted.
  EXPECT_EQ(dialog.PositionMessage->text, "You are currently in <color=#FFD933>2nd</color> place!");
  EXPECT_EQ(dialog.BestScoreMessage->PlainText(), "Your best score is 12,500");
  // A null response stands for a failed submission and has to be accepted by a dialog that already
  // shows a result.
  dialog.Populate(nullptr);
  EXPECT_EQ(dialog.BestScoreMessage->text, "Error submitting score");
}

TEST_F(ContestDialogTemplatesTest, PlayAgainWithoutEntriesOrCoinsStartsNothing) {
  CreditManager::SetCoins(100);
  StartContest(Contest(), 0);
  auto& dialog = Make<ContestResultDialog>("ContestResultDialog");
  EXPECT_FALSE(dialog.PlayAgainButton->Object().ActiveSelf());
  // The button is hidden, so the handler is called directly: it has to refuse by itself, with no
  // start counted and the 100 coins unspent.
  dialog.OnPlayAgain();
  EXPECT_EQ(controls->starts, 0);
  EXPECT_EQ(CreditManager::Credits(), 100);
}

TEST_F(ContestDialogTemplatesTest, TheRewardIsClaimedOnceAndAFailedClaimCanBeTriedAgain) {
  // Rank 2 gives the "2nd place" text, and the prize of 10,000 on top of 1,000 coins gives the
  // 11,000 expected at the end.
  controls->award = ContestAwardedPrizeData{2, 10000, 900, Contest()};
  CreditManager::SetCoins(1000);
  auto& dialog = Make<ContestRewardDialog>("ContestRewardDialog");
  EXPECT_TRUE(ContestRewardDialog::IsOpen());
  EXPECT_EQ(dialog.RankMessage->PlainText(), "You finished in 2nd place!");
  EXPECT_FALSE(dialog.closeButton->Object().ActiveSelf());
  dialog.ClaimButton->onClick.Raise();
  dialog.ClaimButton->onClick.Raise();
  EXPECT_EQ(controls->claims, 1);

  // An empty answer is a failed claim: the balance stays at 1,000, closing becomes possible, and
  // the next press sends a second claim.
  controls->pendingClaim(std::nullopt);
  EXPECT_EQ(dialog.ErrorMessage->text, "Error claiming contest reward");
  EXPECT_TRUE(dialog.closeButton->Object().ActiveSelf());
  EXPECT_EQ(CreditManager::Credits(), 1000);

  dialog.ClaimButton->onClick.Raise();
  EXPECT_EQ(controls->claims, 2);
  // The controls pay before they answer.
  CreditManager::AddCoins(10000);
  controls->pendingClaim(controls->award);
  EXPECT_FALSE(dialog.ClaimButton->Object().ActiveSelf());
  // 960 steps, enough for the rollup to finish: the win has then counted down to 0 and the balance
  // up to 11,000.
  Step(60 * 16);
  EXPECT_EQ(dialog.RollupCounter->CurrentValue, 11000);
  EXPECT_EQ(dialog.WinCounter->CurrentValue, 0);
  EXPECT_TRUE(dialog.Congratulations->Object().ActiveSelf());
}

TEST_F(ContestDialogTemplatesTest, WithoutAnAwardTheRewardDialogClosesAtOnce) {
  // The fixture's controls hold no award unless a test sets one, so the dialog is already closing
  // when Make returns and does not count as open.
  auto& dialog = Make<ContestRewardDialog>("ContestRewardDialog");
  EXPECT_TRUE(dialog.IsClosing());
  EXPECT_FALSE(ContestRewardDialog::IsOpen());
}

TEST_F(ContestDialogTemplatesTest, TheContestDialogTellsWhyThePlayerCannotPlay) {
  controls->canPlay = false;
  auto& dialog = Make<ContestDialog>("ContestDialog");
  EXPECT_EQ(dialog.UnavailableText->text, "Please login with Facebook to play tournaments!");
  EXPECT_TRUE(dialog.UnavailableContent->ActiveSelf());
  EXPECT_FALSE(dialog.StartContestDisplay->Object().ActiveSelf());
  // Tabs: the first is shown, a press switches.
  ASSERT_EQ(dialog.Tabs.size(), 3u);
  EXPECT_TRUE(dialog.Tabs[0].Region->ActiveSelf());
  dialog.Tabs[2].Button->onClick.Raise();
  EXPECT_FALSE(dialog.Tabs[0].Region->ActiveSelf());
  EXPECT_TRUE(dialog.Tabs[2].Region->ActiveSelf());
  // The contest data arrives after the dialog was created, so this also checks that an open dialog
  // picks it up.
  ContestController::SetContestData(Contest());
  Step(2);
  EXPECT_EQ(dialog.GameText->text, "Single Play Poker " + Paytable::GetFamilyTypeString(0));
}

}  // namespace
