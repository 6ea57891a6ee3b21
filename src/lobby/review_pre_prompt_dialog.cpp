/*
 * Runs the rating flow, from the lobby's rate button or a big win through to the follow-up.
 * RateButton pushes the prompt directly, while BigWinRateUsCheck starts a coroutine that queues it
 * once no roll-up is active. The prompt's Start wires the stars and may ask the store for review
 * information, SelectRating records the choice, and SubmitRating picks the mail dialog, the
 * store-page dialog or the in-app review, then stores the rating and pays the coins. Stored
 * settings link the parts: the rating key hides the button and the rating date holds back the
 * big-win prompt.
 */
#include "lobby/review_pre_prompt_dialog.h"

#include <string>

#include "economy/credit_manager.h"
#include "economy/hourly_bonus_button_interface.h"
#include "economy/timer_utils.h"
#include "engine/button.h"
#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/parse_number.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "keno/engine/keno_game_interface.h"
#include "lobby/game_menu.h"
#include "lobby/support_manager.h"
#include "platform/device_info.h"
#include "platform/in_app_review.h"
#include "platform/url_opener.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/persistence.h"
#include "shell/app_constants.h"
#include "shell/coroutiner.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"
#include "shell/utility.h"

namespace {

constexpr const char* InAppReviewFeature = "in_app_play_store_review";
constexpr const char* BigWinRatingFeature = "big_win_rating";

// The key's presence decides, not its value, so a stored rating of any size counts as rated.
bool Rated() { return engine::StoredSettings::HasKey(ReviewPrePromptDialog::RatingKey); }

std::int64_t NowUnixSeconds() { return TimerUtils::ToUnixTimestamp(engine::Clock::UtcNow()); }

// Whether the screen's state machine, looked up afresh each frame, is still rolling up a win.
bool RollupRunning() {
  // With no state machine, or none of its states active, the cast gives null and the roll-up
  // counts as over, so a waiting prompt is not held back.
  const StateManager* machine = StateManager::_instance();
  return machine && dynamic_cast<const States::Rollup*>(machine->ActiveState()) != nullptr;
}

engine::Routine QueuePromptAfterRollup() {
  co_await engine::Until([] { return !RollupRunning(); });
  DialogSystem::Push<ReviewPrePromptDialog>(DialogSystem::OpenMethod::Queue);
}

}  // namespace

bool ReviewPrePromptDialog::IsRatingMoreThan4MonthsAgo(const std::string& storedSeconds,
                                                       std::int64_t nowUnixSeconds) {
  const std::optional<std::int64_t> seconds = engine::ParseNumber<std::int64_t>(storedSeconds);
  // The oldest and newest dates the calendar can hold.
  constexpr std::int64_t MinSeconds = -62135596800;
  constexpr std::int64_t MaxSeconds = 253402300799;
  // The range is checked before the conversion below: text can parse as a number and still lie
  // outside the calendar, as 99999999999999999 does.
  if (!seconds || *seconds < MinSeconds || *seconds > MaxSeconds) {
    LogManager::Log("date_last_rated is unreadable, counted as never rated: " + storedSeconds);
    return true;
  }
  const engine::DateTime rated = engine::DateTime::FromUnixSeconds(*seconds);
  const engine::DateTime now = engine::DateTime::FromUnixSeconds(nowUnixSeconds);
  // Counts calendar months and ignores the day: 31 January to 1 May gives 4 and passes, 31 January
  // to 30 April gives 3 and does not. December 2024 to April 2025 gives 12 + 4 - 12 = 4.
  const int months = (now.Year() - rated.Year()) * 12 + now.Month() - rated.Month();
  return months > 3;
}

bool ReviewPrePromptDialog::IsRatingMoreThan4MonthsAgo() {
  // A missing date reads as 0, which is January 1970, so it comes out as long ago.
  return IsRatingMoreThan4MonthsAgo(engine::StoredSettings::GetString(DateLastRatedKey, "0"), NowUnixSeconds());
}

void ReviewPrePromptDialog::BigWinRateUsCheck() {
  // Both the app's own flag and the remote feature must be on.
  if (!AppConstants::FeatureEnabled::BigWinRating() || !RemoteConfigManager::GetFeatureEnabled(BigWinRatingFeature, false))
    return;
  if (engine::StoredSettings::HasKey(DateLastRatedKey) && !IsRatingMoreThan4MonthsAgo()) return;
  Coroutiner::StartCoroutine(QueuePromptAfterRollup());
}

void ReviewPrePromptDialog::Start() {
  inAppReviewEnabled_ = AppConstants::FeatureEnabled::InAppPlayStoreReview() &&
                        RemoteConfigManager::GetFeatureEnabled(InAppReviewFeature, false);
  // The panel may be absent. Its flag has to be read into the placement here, because it is
  // cleared further down.
  KenoGameInterface* kenoPanel = KenoGameInterface::Instance();
  const std::string placement = kenoPanel && kenoPanel->isBigWin ? "BigWin" : "NewUser";
  if (headingText) headingText->SetText("HOW ARE WE DOING?");
  if (summaryText) summaryText->SetText(AppConstants::RatingsSummaryPrePromptText());
  if (rewardExplanation) rewardExplanation->SetText("Submit your rating and receive a participation reward");
  if (ratingAward) ratingAward->SetText(engine::Format::Number(AppConstants::RatingAward()) + " COINS");
  // Stays disabled until SelectRating has a star to submit.
  if (submitButton) submitButton->interactable = false;
  // The count is kept across openings and includes this one, so the first opening reports 1.
  const int shown = engine::StoredSettings::GetInt(ShowCountKey, 0) + 1;
  engine::StoredSettings::SetInt(ShowCountKey, shown);
  Velkrin::LogAppRatingPromptShow(shown, placement);
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    if (!toggles[i]) continue;
    toggles[i]->interactable = true;
    const int star = static_cast<int>(i) + 1;
    // The toggle's new state is ignored: with four stars lit, tapping the second switches it off,
    // yet the tap still means a rating of 2. The star number is captured by value, as the loop
    // moves on.
    starClicks_.push_back(toggles[i]->onValueChanged.Subscribe([this, star](bool) { SelectRating(star); }));
  }
  if (submitButton) submitClick_ = submitButton->onClick.Subscribe([this] { SubmitRating(); });
  // The flag names this prompt only: a later opening from the menu is not a big win's.
  if (kenoPanel) kenoPanel->isBigWin = false;
  if (inAppReviewEnabled_) RequestReviewInfo();
}

// Before the store answers, answered is false; after a refusal it is true with info empty and
// error filled. LaunchInAppReview tells the two apart by this.
struct ReviewPrePromptDialog::ReviewRequest {
  bool answered = false;
  std::optional<platform::InAppReview::ReviewInfo> info;
  std::string error;
};

void ReviewPrePromptDialog::RequestReviewInfo() {
  review_ = std::make_shared<ReviewRequest>();
  // The callback holds a weak reference, so it does not keep the request alive. Once the prompt is
  // gone, or the launch has taken the request, a late answer is dropped, though a refusal is still
  // logged.
  std::weak_ptr<ReviewRequest> kept = review_;
  platform::InAppReview::Current().RequestReviewInfo(
      [kept](std::optional<platform::InAppReview::ReviewInfo> info, const std::string& error) {
        if (!info) LogManager::LogError("Creating review object failed with error: " + error);
        const std::shared_ptr<ReviewRequest> request = kept.lock();
        if (!request) return;
        request->answered = true;
        request->info = std::move(info);
        request->error = error;
      });
}

void ReviewPrePromptDialog::SelectRating(int value) {
  selectedRating = value;
  LogManager::Log("selected rating " + std::to_string(value));
  if (submitButton && !submitted_) submitButton->interactable = true;
  // Lights the stars up to the chosen one: a value of 3 lights indices 0 to 2. Setting them
  // without notification keeps the handlers from calling back into SelectRating with other values.
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i]) toggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) < value);
}

void ReviewPrePromptDialog::SubmitRating() {
  // The prompt closes over several frames; a second tap meanwhile must not pay again.
  if (submitted_ || selectedRating < 1) return;
  submitted_ = true;
  if (submitButton) submitButton->interactable = false;
  // Must be read before the rating key is written below, or every player would count as having
  // rated before and the in-app review would never launch.
  const bool ratedBefore = Rated();
  if (selectedRating < TopRating) {
    DialogSystem::Push<ReviewLowDialog>(DialogSystem::OpenMethod::Stack, [this](ReviewLowDialog&) { Close(); });
  } else if (!inAppReviewEnabled_ || ratedBefore) {
    DialogSystem::Push<ReviewHighDialog>(DialogSystem::OpenMethod::Stack, [this](ReviewHighDialog&) { Close(); });
  } else {
    LaunchInAppReview();
    Close();
  }
  {
    // The inner scope keeps the transaction open across the three settings and the coin award, and
    // ends it before the telemetry call.
    const engine::StoredSettings::Transaction transaction;
    engine::StoredSettings::SetInt(RatingKey, selectedRating);
    engine::StoredSettings::SetString(RatedVersionKey, std::string(ApplicationInfo::VersionNumber()));
    engine::StoredSettings::SetString(DateLastRatedKey, std::to_string(NowUnixSeconds()));
    CreditManager::AddCoins(AppConstants::RatingAward());
  }
  Velkrin::LogAppRatingPromptComplete(selectedRating, TopRating);
  // Raised after the rating is stored, so a listener that reads the settings finds the new one.
  RateUsBonusButtonInterface::OnRatingSubmitted().Raise();
}

void ReviewPrePromptDialog::LaunchInAppReview() {
  // The information is used once; without it (refused, or not yet answered) the launch fails.
  const std::shared_ptr<ReviewRequest> request = std::move(review_);
  // Captures nothing from the prompt, because the launch may report its failure after the prompt
  // has closed.
  const auto failed = [](const std::string& error) {
    LogManager::LogError("Launching in app review failed with error: " + error);
    // The store page stays reachable.
    DialogSystem::Push<ReviewHighDialog>(DialogSystem::OpenMethod::Stack);
  };
  // A refusal passes on the store's own error; a request still unanswered, or never made, is
  // reported as NoReviewInfo.
  if (!request || !request->info)
    return failed(request && request->answered ? request->error : std::string("NoReviewInfo"));
  platform::InAppReview::Current().LaunchReviewFlow(*request->info, [failed](const std::string& error) {
    // An empty error string means that the launch succeeded.
    if (!error.empty()) failed(error);
  });
}

void ReviewHighDialog::Start() {
  if (rateBtn) rateClick_ = rateBtn->onClick.Subscribe([this] {
    Utility::OpenRatePage();
    Close();
  });
}

std::string ReviewLowDialog::FeedbackEmailLink() {
  const std::string body = "Here are some suggestions for the game: \n\n [Type details here] \r\n\nBundle: " +
                           ApplicationInfo::BundleId + " \n Build Number: " +
                           std::string(ApplicationInfo::VersionNumber()) + " \nPlatform: desktop \nUser ID: " +
                           engine::StoredSettings::GetString(Persistence::UserIdKey, "") + " \nDevice Model: " +
                           platform::DeviceInfo::DeviceModel() +
                           " \nOperating System: " + platform::DeviceInfo::OperatingSystem();
  // Subject and body are escaped separately, since both contain spaces and the body line breaks,
  // which cannot stand raw in a link.
  return "mailto:" + AppConstants::SupportEmail() + "?subject=" + SupportManager::MyEscapeURL("Rating Feedback") +
         "&body=" + SupportManager::MyEscapeURL(body);
}

void ReviewLowDialog::Start() {
  if (sendEmailBtn) sendClick_ = sendEmailBtn->onClick.Subscribe([this] {
    platform::UrlOpener::Current().Open(FeedbackEmailLink());
    LogManager::Log("send support email");
    Close();
  });
}

void RateButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Subscribe([this] { OnClick(); });
  // Subscribed before the first enable hides the button, which would then never start: each
  // opening of the menu checks again.
  menuChanged_ = GameMenu::OnStateChanged().Subscribe([this](bool open) {
    if (open) UpdateVisibility();
  });
}

void RateButton::Start() { UpdateVisibility(); }

void RateButton::OnEnable() { UpdateVisibility(); }

void RateButton::UpdateVisibility() {
  // A missing session count reads as 1. The comparison is strict, so session 3 hides the button
  // and session 4 shows it, as long as no rating is stored.
  Object().SetActive(!Rated() && engine::StoredSettings::GetInt("session", 1) > MinimumSessionsAbove);
}

void RateButton::OnClick() {
  DialogSystem::Push<ReviewPrePromptDialog>(DialogSystem::OpenMethod::Stack, [this](ReviewPrePromptDialog& prompt) {
    // Checks again when the prompt closes, so that a rating stored by then takes the button off
    // the lobby.
    promptClosed_ = prompt.OnClose.Subscribe([this] { UpdateVisibility(); });
  });
}

// The copy starts without subscriptions; its own Awake makes them for the new object.
std::unique_ptr<engine::Component> RateButton::Clone() const { return std::make_unique<RateButton>(); }
