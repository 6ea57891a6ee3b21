/*
 * Drives the rating prompt, its follow-up dialogs and the lobby's rate button through a stepped
 * engine with in-memory settings. The fixture resets the engine and the services, registers the
 * dialog templates and configures the rewards; table-driven tests repeat that reset for each case
 * so that no coins or settings carry over. Dialogs open, close and wait over frames, so the tests
 * step the engine between an action and its check. A fake store stands in where the in-app review
 * has to succeed or fail on demand, and the age tests at the end need no dialogs at all.
 */
#include "lobby/review_pre_prompt_dialog.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/formats.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "keno/engine/keno_game_interface.h"
#include "lobby/game_menu.h"
#include "platform/in_app_review.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "platform/url_opener.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "shell/app_config.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

class RatingPromptTest : public ::testing::Test {
protected:
  // The engine is reset before the dialog system is created in it, and the templates are
  // registered before any test pushes a dialog. Tests that need other flags call Configure again
  // afterwards.
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine::Reset();
    engine::StoredSettings::UseInMemory();
    ResetServices();
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<ReviewPrePromptDialog>();
    DialogSystem::RegisterDefaultTemplate<ReviewHighDialog>();
    DialogSystem::RegisterDefaultTemplate<ReviewLowDialog>();
    Configure(false);
  }
  // Also called from inside the table-driven tests, followed by SetUp, so it has to leave a state
  // from which SetUp can start again.
  void TearDown() override {
    engine::Engine::Reset();
    ResetServices();
    AppConstants::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
  }
  static void ResetServices() {
    DialogSystem::ResetForTests();
    RemoteConfigManager::ResetForTests();
    CreditManager::ResetForTests();
    platform::UrlOpener::ResetForTests();
    platform::InAppReview::ResetForTests();
    Velkrin::ResetForTests();
  }
  static void Configure(bool inAppReview) {
    AppConfig config;
    // The payment checks expect exactly this amount on top of the earlier balance.
    config.ratingAward = 500;
    config.inAppPlayStoreReviewEnabled = inAppReview;
    config.bigWinRatingEnabled = true;
    AppConstants::Configure(config);
    // The prompt asks for both the app flag and the remote feature, so turning the in-app review
    // on means setting both.
    if (inAppReview)
      RemoteConfigManager::SetActivatedValues({{"enabled_features", R"(["in_app_play_store_review"])"}});
  }
  static void Step(int frames) {
    // Sixty frames make one second of engine time.
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  }
  template <typename T>
  static bool Showing() {
    return DialogSystem::Find<T>() != nullptr;
  }
  static ReviewPrePromptDialog& OpenPrompt() {
    DialogSystem::Push<ReviewPrePromptDialog>(DialogSystem::OpenMethod::Stack);
    // Gives the pushed prompt a few frames to open and run its Start before a test touches it.
    Step(5);
    auto* prompt = DialogSystem::Find<ReviewPrePromptDialog>();
    EXPECT_NE(prompt, nullptr);
    return *prompt;
  }
};

TEST_F(RatingPromptTest, EachRatingPaysOnceAndLeadsToItsFollowUp) {
  struct Case {
    int rating;
    bool inAppReview;
    bool ratedBefore;
    bool low, high;
  };
  // Four stars lead to the mail dialog. Five lead to the store page when the review is off, when
  // the player has rated before, or when the launch fails.
  const Case cases[] = {
      {4, false, false, true, false},
      {5, false, false, false, true},
      {5, true, true, false, true},
      // The desktop's review flow fails to launch: the store page is offered instead.
      {5, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rating);
    TearDown();
    SetUp();
    Configure(c.inAppReview);
    // Has to be stored before submitting, where it turns the in-app review away. The 3 also
    // differs from the new rating, so the later check proves that it was overwritten.
    if (c.ratedBefore) engine::StoredSettings::SetInt(ReviewPrePromptDialog::RatingKey, 3);
    const std::int64_t before = CreditManager::Credits();
    ReviewPrePromptDialog& prompt = OpenPrompt();
    EXPECT_EQ(engine::StoredSettings::GetInt(ReviewPrePromptDialog::ShowCountKey, 0), 1);
    prompt.SelectRating(c.rating);
    prompt.SubmitRating();
    prompt.SubmitRating();  // a double tap while the prompt closes
    Step(60);
    // Two submissions add one award: the second returns early because the first has marked the
    // prompt as submitted.
    EXPECT_EQ(CreditManager::Credits(), before + 500) << "paid once";
    EXPECT_EQ(engine::StoredSettings::GetInt(ReviewPrePromptDialog::RatingKey, 0), c.rating);
    EXPECT_TRUE(engine::StoredSettings::HasKey(ReviewPrePromptDialog::DateLastRatedKey));
    EXPECT_FALSE(Showing<ReviewPrePromptDialog>());
    EXPECT_EQ(Showing<ReviewLowDialog>(), c.low);
    EXPECT_EQ(Showing<ReviewHighDialog>(), c.high);
  }
}

// A store that answers as told and keeps what it was asked.
class FakeInAppReview : public platform::InAppReview {
public:
  std::string requestError, launchError;
  int requests = 0;
  std::vector<std::string> launchedWith;
  void RequestReviewInfo(InfoCallback done) override {
    ++requests;
    // Answers at once, inside the prompt's Start, so the information is there before a star is
    // chosen. The token carries the request's number, which lets a test tell which request a
    // launch used.
    if (requestError.empty()) done(ReviewInfo{"info-" + std::to_string(requests)}, {});
    else done(std::nullopt, requestError);
  }
  void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) override {
    launchedWith.push_back(info.token);
    // An empty launchError reports success to the prompt.
    done(launchError);
  }
};

TEST_F(RatingPromptTest, ATopRatingLaunchesTheStoresReviewWithTheInformationAskedForAtOpening) {
  struct Case {
    const char* requestError;
    const char* launchError;
    bool launched;
    const char* logged;
  };
  // In the second case the launch is reached and fails; in the third the request is refused, so
  // LaunchReviewFlow is not called and no token is recorded.
  const Case cases[] = {
      {"", "", true, nullptr},
      {"", "ReviewFlowFailed", true, "Launching in app review failed with error: ReviewFlowFailed"},
      {"PlayStoreNotFound", "", false, "Creating review object failed with error: PlayStoreNotFound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requestError + std::string("/") + c.launchError);
    TearDown();
    SetUp();
    Configure(true);
    auto store = std::make_shared<FakeInAppReview>();
    store->requestError = c.requestError;
    store->launchError = c.launchError;
    // Installed after the reset, which would remove it, and before the prompt opens, because Start
    // already asks for the information.
    platform::InAppReview::Install(store);
    // Captures from before the opening, since a refused request is logged at that point.
    engine::LogCapture log;
    ReviewPrePromptDialog& prompt = OpenPrompt();
    EXPECT_EQ(store->requests, 1) << "asked when the prompt opens";
    prompt.SelectRating(5);
    prompt.SubmitRating();
    Step(60);
    EXPECT_EQ(store->launchedWith, c.launched ? std::vector<std::string>{"info-1"} : std::vector<std::string>{});
    // A failure leaves the store page to the high-rating dialog.
    EXPECT_EQ(Showing<ReviewHighDialog>(), c.logged != nullptr);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    }
  }
  // The desktop's store refuses both.
  TearDown();
  SetUp();
  Configure(true);
  engine::LogCapture log;
  ReviewPrePromptDialog& prompt = OpenPrompt();
  prompt.SelectRating(5);
  prompt.SubmitRating();
  Step(60);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Creating review object failed with error: NotSupported"));
  // The launch message repeats the request's error: without information the prompt reports the
  // stored refusal and does not try the launch.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Launching in app review failed with error: NotSupported"));
  EXPECT_TRUE(Showing<ReviewHighDialog>());
}

TEST_F(RatingPromptTest, ABigWinQueuesThePromptAfterTheRollUpUnlessRatedInTheLastThreeMonths) {
  // The ages are counted back from the current time, so the cases must hold on any date. 183 days
  // always span more than three calendar months, and 31 days span one or two.
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
  constexpr std::int64_t kDay = 24 * 60 * 60;
  struct Case {
    const char* name;
    bool flag, feature;
    std::optional<std::int64_t> ratedDaysAgo;
    bool asked;
  };
  const Case cases[] = {
      {"never rated", true, true, std::nullopt, true},
      {"rated half a year ago", true, true, 183, true},
      {"rated last month", true, true, 31, false},
      {"app flag off", false, true, std::nullopt, false},
      {"remote feature off", true, false, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Replaces the fixture's configuration, which has the big-win flag on, so that a case can turn
    // it off.
    AppConfig config;
    config.bigWinRatingEnabled = c.flag;
    AppConstants::Configure(config);
    if (c.feature) RemoteConfigManager::SetActivatedValues({{"enabled_features", R"(["big_win_rating"])"}});
    if (c.ratedDaysAgo)
      engine::StoredSettings::SetString(ReviewPrePromptDialog::DateLastRatedKey, std::to_string(now - *c.ratedDaysAgo * kDay));
    auto& machine = engine::CreateObject("Machine").AddComponent<StateManager>();
    auto& rollup = engine::CreateObject("Rollup").AddComponent<States::Rollup>();
    // Puts the machine into a roll-up before the check is made, so the coroutine finds a reason to
    // wait.
    machine.SetStateInfo(StateManager::CurrentStateInfo(&rollup, 0));
    ReviewPrePromptDialog::BigWinRateUsCheck();
    Step(30);
    EXPECT_FALSE(Showing<ReviewPrePromptDialog>()) << "not during the roll-up";
    // Takes the roll-up state away; the waiting coroutine may now queue the prompt, if the case
    // started one.
    machine.SetStateInfo(std::nullopt);
    Step(30);
    EXPECT_EQ(Showing<ReviewPrePromptDialog>(), c.asked);
  }
}

TEST_F(RatingPromptTest, NothingIsSubmittedBeforeAStarIsChosen) {
  const std::int64_t before = CreditManager::Credits();
  // Calls the method directly, past the disabled button, to test its own guard: the selected
  // rating is still 0.
  OpenPrompt().SubmitRating();
  Step(5);
  EXPECT_EQ(CreditManager::Credits(), before);
  EXPECT_FALSE(engine::StoredSettings::HasKey(ReviewPrePromptDialog::RatingKey));
}

TEST_F(RatingPromptTest, AKenoBigWinNamesThePromptsPlacementOnceThenTheMenusOpeningIsANewUsers) {
  const auto analytics = Tolvane::RecordingVelkrinAdapter::Install(Tolvane::RecordingVelkrinAdapter::TypedName);
  auto& panel = engine::CreateObject("KenoPanel").AddComponent<KenoGameInterface>();
  panel.isBigWin = true;
  // Collects the placement of each logged prompt in order; it is the second argument, after the
  // show count.
  const auto placements = [&analytics] {
    std::vector<std::string> shown;
    for (const auto& call : analytics->calls)
      if (call.operation == "LogAppRatingPromptShow")
        shown.push_back(Tolvane::RecordingVelkrinAdapter::ArgumentText(call.arguments.at(1)));
    return shown;
  };
  OpenPrompt().Close();
  // Lets the first prompt finish closing, so that the next opening finds the new one.
  Step(30);
  EXPECT_FALSE(panel.isBigWin);
  // The panel is still there, but its flag was cleared by the first opening, so this one is a new
  // user's.
  OpenPrompt();
  EXPECT_EQ(placements(), (std::vector<std::string>{"BigWin", "NewUser"}));
}

TEST(RatingAgeTest, CalendarMonthsDecideAndAnUnreadableDateCountsAsNeverRated) {
  const auto seconds = [](int year, int month, int day) {
    return engine::DateTime::FromParts(year, month, day, 12, 0, 0, 0, engine::DateTimeKind::Utc)->ToUnixSeconds();
  };
  const std::string jan31 = std::to_string(seconds(2025, 1, 31));
  // The unreadable dates below are each logged, which would clutter the test output.
  engine::Log::SetConsoleEnabled(false);
  EXPECT_TRUE(ReviewPrePromptDialog::IsRatingMoreThan4MonthsAgo(jan31, seconds(2025, 5, 1)));
  EXPECT_FALSE(ReviewPrePromptDialog::IsRatingMoreThan4MonthsAgo(jan31, seconds(2025, 4, 30)));
  // Crosses the year's end: 12 + 4 - 12 = 4 months.
  EXPECT_TRUE(ReviewPrePromptDialog::IsRatingMoreThan4MonthsAgo(std::to_string(seconds(2024, 12, 1)), seconds(2025, 4, 1)));
  // The word does not parse, while the long numbers do and are turned down by the calendar's
  // range, one above and one below it.
  for (const char* bad : {"soon", "", "99999999999999999", "-99999999999999"})
    EXPECT_TRUE(ReviewPrePromptDialog::IsRatingMoreThan4MonthsAgo(bad, seconds(2025, 5, 1))) << bad;
  engine::Log::SetConsoleEnabled(true);
}

// The months are UTC months at both ends of the zones: rated in mid-January, the prompt may come
// back from 1 May 00:00 UTC, neither earlier in the east nor later in the west.
TEST(RatingAgeTest, TheMonthsAreUtcMonthsInEveryZone) {
  using namespace std::chrono;
  engine::StoredSettings::UseInMemory();
  const sys_seconds rated = sys_days{year{2025} / 1 / 15} + 12h;
  engine::StoredSettings::SetString(ReviewPrePromptDialog::DateLastRatedKey, std::to_string(rated.time_since_epoch().count()));
  const sys_seconds may = sys_days{year{2025} / 5 / 1};
  // With local months both zones would fail: one second before May in UTC is already 1 May at +14
  // h, and the first second of May is still 30 April at -11 h.
  for (const auto offset : {14h, -11h}) {
    engine::Clock::SetLocalOffset(offset);
    engine::Clock::SetFixed(may - 1s);
    EXPECT_FALSE(ReviewPrePromptDialog::IsRatingMoreThan4MonthsAgo()) << offset.count() << " h";
    engine::Clock::SetFixed(may);
    EXPECT_TRUE(ReviewPrePromptDialog::IsRatingMoreThan4MonthsAgo()) << offset.count() << " h";
  }
  // The fixed time and the offset are shared by all tests, so they must not outlast this one.
  engine::Clock::Reset();
}

using RateButtonMenuTest = RatingPromptTest;

TEST_F(RatingPromptTest, TheRateButtonShowsFromTheFourthSessionUntilTheFirstRating) {
  auto& button = engine::CreateObject("RateButton").AddComponent<RateButton>();
  // The rated case comes last because its stored rating stays for the rest of the loop. Session 9
  // shows that the rating outweighs the session count.
  for (const auto& [session, rated, shown] : {std::tuple{3, false, false}, {4, false, true}, {9, true, false}}) {
    engine::StoredSettings::SetInt("session", session);
    if (rated) engine::StoredSettings::SetInt(ReviewPrePromptDialog::RatingKey, 5);
    button.UpdateVisibility();
    EXPECT_EQ(button.Object().ActiveSelf(), shown) << session;
  }
}

TEST_F(RateButtonMenuTest, AButtonHiddenFromItsFirstFrameComesBackWhenTheMenuOpensLater) {
  engine::StoredSettings::SetInt("session", 2);
  engine::SceneObject& object = engine::CreateObject("RateButton");
  object.AddComponent<RateButton>();
  // The first frame hides the button, as session 2 is below the limit.
  engine::Engine::Instance().Step(1.0f / 60);
  ASSERT_FALSE(object.ActiveSelf());
  engine::StoredSettings::SetInt("session", 4);
  // Reaches the button although its object is inactive: the subscription made in Awake is not tied
  // to being enabled.
  GameMenu::OnStateChanged().Raise(true);
  EXPECT_TRUE(object.ActiveSelf());
}

}  // namespace
