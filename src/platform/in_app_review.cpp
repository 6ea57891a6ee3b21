/*
 * Holds the process-wide review flow and the desktop's answers to it. Callers reach the flow
 * through Current, whose reference should not be kept across Install or ResetForTests, since both
 * replace the owning pointer.
 */
#include "platform/in_app_review.h"

namespace platform {
namespace {

std::shared_ptr<InAppReview>& Installed() {
  static std::shared_ptr<InAppReview> review = std::make_shared<DesktopInAppReview>();
  return review;
}

}  // namespace

InAppReview& InAppReview::Current() { return *Installed(); }

void InAppReview::Install(std::shared_ptr<InAppReview> review) {
  // Null puts the desktop flow back, so Current always has an object to return.
  Installed() = review ? std::move(review) : std::make_shared<DesktopInAppReview>();
}

void InAppReview::ResetForTests() { Installed() = std::make_shared<DesktopInAppReview>(); }

void DesktopInAppReview::RequestReviewInfo(InfoCallback done) {
  if (done) done(std::nullopt, Unsupported);
}

void DesktopInAppReview::LaunchReviewFlow(const ReviewInfo&, LaunchCallback done) {
  if (done) done(Unsupported);
}

}  // namespace platform
