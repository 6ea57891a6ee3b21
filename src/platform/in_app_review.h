#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The app store's in-app review flow. The review information is asked for when the rating prompt
// opens and used once to launch the flow after a top rating. Both answer once, on the main
// thread; an error comes back as its name.
class InAppReview {
public:
  // What the store hands back for one launch.
  struct ReviewInfo {
    std::string token;
  };
  using InfoCallback = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;
  // Empty error when the flow ran to its end.
  using LaunchCallback = std::function<void(const std::string& error)>;

  virtual ~InAppReview() = default;
  virtual void RequestReviewInfo(InfoCallback done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) = 0;

  // The flow in use: the desktop's until a test installs another.
  static InAppReview& Current();
  static void Install(std::shared_ptr<InAppReview> review);
  static void ResetForTests();
};

// The desktop has no store: every request and launch answers at once with "NotSupported".
class DesktopInAppReview : public InAppReview {
public:
  static constexpr const char* Unsupported = "NotSupported";
  void RequestReviewInfo(InfoCallback done) override;
  void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) override;
};

}  // namespace platform
