#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace platform {

// The phone's runtime permissions: whether one is granted, and the system request that asks the
// player. Main thread only; the answer comes back on the main thread.
class PermissionService {
public:
  static constexpr const char* PostNotifications = "android.permission.POST_NOTIFICATIONS";

  virtual ~PermissionService() = default;

  virtual bool HasPermission(const std::string& permission) const = 0;
  // Shows the system request; onAnswer gets true when the player granted it, in a later frame.
  virtual void Request(const std::string& permission, std::function<void(bool granted)> onAnswer) = 0;

  // The service in use; a StandInPermissionService until one is installed.
  static PermissionService& Current();
  static void Install(std::shared_ptr<PermissionService> service);
  static void ResetForTests();
};

// The desktop: nothing is granted at start; each request is answered in the next frame with the
// next queued answer ("permission grant|deny" in scripts), or granted when none is queued, since
// a desktop shows notifications without asking.
class StandInPermissionService : public PermissionService {
public:
  bool HasPermission(const std::string& permission) const override { return granted.contains(permission); }
  void Request(const std::string& permission, std::function<void(bool granted)> onAnswer) override;

  void QueueAnswer(bool grant) { answers.push_back(grant); }

  std::set<std::string> granted;
  std::deque<bool> answers;
  int requests = 0;

private:
  // Answers still in flight stop when the service is gone.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace platform
