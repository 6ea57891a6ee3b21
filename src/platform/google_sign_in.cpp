/*
 * Keeps one sign-in plug-in under a class name and supplies a desktop one that answers from its
 * own thread. Init, SignIn and SignOut turn their answer into a work item through Post, and Run
 * takes the items in order and calls the callback held at that moment. The mutex guards the queue,
 * the stop flag and the callback, while the scripted outcome is an atomic shared by all desktop
 * plug-ins. Init comes first, because an answer with no callback is dropped.
 */
#include "platform/google_sign_in.h"

#include <atomic>
#include <utility>

#include "platform/scripted_sign_in.h"

namespace platform {
namespace {

struct Installed {
  std::string className;
  std::shared_ptr<GoogleSignInPlugin> plugin;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

// Set on the main thread by scripts, read by the plug-in's calls.
std::atomic<DesktopGoogleSignInPlugin::SignInOutcome>& Next() {
  static std::atomic<DesktopGoogleSignInPlugin::SignInOutcome> next{DesktopGoogleSignInPlugin::SignInOutcome::Success};
  return next;
}

}  // namespace

// The name must match exactly; the shared pointer keeps the plug-in alive for the caller even if
// another is installed later.
std::shared_ptr<GoogleSignInPlugin> GoogleSignInPlugin::FindClass(const std::string& className) {
  return Current().plugin && Current().className == className ? Current().plugin : nullptr;
}

void GoogleSignInPlugin::Install(std::string className, std::shared_ptr<GoogleSignInPlugin> plugin) {
  Current() = {std::move(className), std::move(plugin)};
}

void GoogleSignInPlugin::ResetForTests() {
  Current() = {};
  DesktopGoogleSignInPlugin::ResetForTests();
}

DesktopGoogleSignInPlugin::DesktopGoogleSignInPlugin() = default;

DesktopGoogleSignInPlugin::~DesktopGoogleSignInPlugin() {
  {
    // Run returns only once the queue is empty, so answers already posted are still delivered
    // before the join ends.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void DesktopGoogleSignInPlugin::Init(const std::string& /*clientId*/, const std::string& /*webClientId*/,
                                     std::shared_ptr<GoogleSignInCallback> callback) {
  {
    // Stored before the post, so OnInit reaches the new callback.
    const std::lock_guard lock(mutex_);
    callback_ = std::move(callback);
  }
  Post([](GoogleSignInCallback& callback) { callback.OnInit(true); });
}

void DesktopGoogleSignInPlugin::SignIn() {
  // Reads and resets the outcome in one atomic step, so a scripted word applies to a single
  // sign-in: after cancel, the next one succeeds.
  switch (Next().exchange(SignInOutcome::Success)) {
    case SignInOutcome::Success:
      Post([](GoogleSignInCallback& callback) {
        callback.OnSignIn(TestIdToken, "desktop.player@example.com", "Desktop", "Player", "");
      });
      break;
    case SignInOutcome::Cancel: Post([](GoogleSignInCallback& callback) { callback.OnSignInFail(); }); break;
    case SignInOutcome::Error: Post([](GoogleSignInCallback& callback) { callback.OnRequestFinished(false); }); break;
  }
}

void DesktopGoogleSignInPlugin::SignOut() {
  Post([](GoogleSignInCallback& callback) { callback.OnSignOut(); });
}

void DesktopGoogleSignInPlugin::Post(std::function<void(GoogleSignInCallback&)> answer) {
  {
    const std::lock_guard lock(mutex_);
    work_.push_back([this, answer = std::move(answer)] {
      std::shared_ptr<GoogleSignInCallback> callback;
      {
        // Copied under the lock and called after it is released, so a callback may itself call
        // SignIn without deadlock.
        const std::lock_guard lock(mutex_);
        callback = callback_;
      }
      if (callback) answer(*callback);
    });
    // Started by the first call, so a run that never signs in with Google has no such thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void DesktopGoogleSignInPlugin::Run() {
  for (;;) {
    std::function<void()> next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
      if (work_.empty()) return;
      next = std::move(work_.front());
      work_.pop_front();
    }
    // Runs unlocked, because the item locks the same non-recursive mutex.
    next();
  }
}

bool DesktopGoogleSignInPlugin::SetNext(const std::string& outcome, std::string& error) {
  static const std::pair<const char*, SignInOutcome> words[] = {
      {"success", SignInOutcome::Success}, {"cancel", SignInOutcome::Cancel}, {"error", SignInOutcome::Error}};
  for (const auto& [word, value] : words) {
    if (outcome != word) continue;
    Next() = value;
    return true;
  }
  // An unknown word leaves the outcome set before in place.
  error = "signin google wants success, cancel or error";
  return false;
}

void DesktopGoogleSignInPlugin::ResetForTests() { Next() = SignInOutcome::Success; }

void InstallDesktopGoogleSignIn(const std::string& className) {
  GoogleSignInPlugin::Install(className, std::make_shared<DesktopGoogleSignInPlugin>());
  ScriptedSignIn::Register("google", DesktopGoogleSignInPlugin::SetNext);
}

}  // namespace platform
