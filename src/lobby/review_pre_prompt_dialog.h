#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

// Asks for a one-to-five-star rating of the app and pays a participation reward for the answer.
class ReviewPrePromptDialog : public Dialog {
public:
  static constexpr const char* ShowCountKey = "ratings_prompt_show_count";
  static constexpr const char* RatingKey = "app_rating";
  static constexpr const char* RatedVersionKey = "app_rated_version";
  static constexpr const char* DateLastRatedKey = "date_last_rated";
  static constexpr int TopRating = 5;

  // Scene data, not owned; the stars first star first.
  std::vector<engine::Toggle*> toggles;
  engine::Button* submitButton = nullptr;
  engine::Text* headingText = nullptr;
  engine::Text* summaryText = nullptr;
  engine::Text* rewardExplanation = nullptr;
  engine::Text* ratingAward = nullptr;
  int selectedRating = 0;

  // After a big win: queues the prompt once the roll-up has ended, unless rated recently.
  static void BigWinRateUsCheck();
  // Whether the last rating lies four or more calendar months back (UTC); never rated counts.
  static bool IsRatingMoreThan4MonthsAgo();
  static bool IsRatingMoreThan4MonthsAgo(const std::string& storedSeconds, std::int64_t nowUnixSeconds);

  void Start() override;
  void SelectRating(int value);
  void SubmitRating();

private:
  // What the store answered to the request made when the prompt opened; shared with the request,
  // which may answer after the prompt is gone.
  struct ReviewRequest;
  void RequestReviewInfo();
  void LaunchInAppReview();
  bool inAppReviewEnabled_ = false;
  std::shared_ptr<ReviewRequest> review_;
  bool submitted_ = false;
  std::vector<engine::Subscription> starClicks_;
  engine::Subscription submitClick_;
};

// Offers the store page after a top rating.
class ReviewHighDialog : public Dialog {
public:
  engine::Button* rateBtn = nullptr;
  void Start() override;

private:
  engine::Subscription rateClick_;
};

// Offers a feedback mail to support after a lower rating.
class ReviewLowDialog : public Dialog {
public:
  engine::Button* sendEmailBtn = nullptr;
  void Start() override;
  static std::string FeedbackEmailLink();

private:
  engine::Subscription sendClick_;
};

// The lobby's rate control: shown to a returning player who has never rated.
class RateButton : public engine::Component {
public:
  static constexpr int MinimumSessionsAbove = 3;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnClick();
  void UpdateVisibility();
  std::unique_ptr<engine::Component> Clone() const override;

private:
  engine::Subscription click_, promptClosed_, menuChanged_;
};
