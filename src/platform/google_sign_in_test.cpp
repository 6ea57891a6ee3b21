/*
 * Runs a scripted round of sign-in calls against the desktop plugin and checks which callbacks
 * come back, in which order and on which thread. The plugin answers away from the test's thread,
 * so the recorder collects calls under a lock and a promise tells the test when the list is
 * complete. The scripted state and the installed plugin are shared by the process, which is why
 * the test resets the script before and both after.
 */
#include "platform/google_sign_in.h"

#include <future>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scripted_sign_in.h"

namespace platform {
namespace {

// Notes each callback and the thread it came on; the last one expected fulfils the promise.
class Recorder : public GoogleSignInCallback {
public:
  explicit Recorder(std::size_t expected) : expected_(expected) {}
  void OnInit(bool success) override { Note(success ? "init" : "init failed"); }
  void OnSignIn(const std::string& idToken, const std::string&, const std::string&, const std::string&,
                const std::string&) override {
    Note("signed in " + idToken);
  }
  void OnSignOut() override { Note("signed out"); }
  void OnSignInFail() override { Note("sign-in failed"); }
  void OnRequestFinished(bool success) override { Note(success ? "finished" : "finished unsuccessfully"); }

  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;
  std::promise<void> done;

private:
  void Note(std::string call) {
    const std::lock_guard lock(mutex_);
    calls.push_back(std::move(call));
    threads.push_back(std::this_thread::get_id());
    // Equality lets the promise be fulfilled just once: a second set_value would throw. Both
    // vectors already hold the last call here.
    if (calls.size() == expected_) done.set_value();
  }
  std::mutex mutex_;
  std::size_t expected_;
};

TEST(DesktopGoogleSignInPluginTest, AnswersEachCallInOrderFromAThreadOfItsOwn) {
  ScriptedSignIn::ResetForTests();
  InstallDesktopGoogleSignIn("bridge.Class");
  const auto plugin = GoogleSignInPlugin::FindClass("bridge.Class");
  ASSERT_TRUE(plugin);
  EXPECT_FALSE(GoogleSignInPlugin::FindClass("other.Class"));
  // Five answers are awaited: one for Init, three for the sign-ins and one for SignOut.
  auto recorder = std::make_shared<Recorder>(5);
  std::string error;
  plugin->Init("client", "web", recorder);
  plugin->SignIn();
  ASSERT_TRUE(ScriptedSignIn::SetNext("google", "cancel", error));
  plugin->SignIn();
  ASSERT_TRUE(ScriptedSignIn::SetNext("google", "error", error));
  plugin->SignIn();
  plugin->SignOut();
  // Waiting comes before any look at the vectors, which are read below without the recorder's
  // lock.
  ASSERT_EQ(recorder->done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"init", std::string("signed in ") + DesktopGoogleSignInPlugin::TestIdToken,
                                      "sign-in failed", "finished unsuccessfully", "signed out"}));
  for (const auto& thread : recorder->threads) EXPECT_NE(thread, std::this_thread::get_id());
  // An outcome name the script does not know is refused.
  EXPECT_FALSE(ScriptedSignIn::SetNext("google", "maybe", error));
  GoogleSignInPlugin::ResetForTests();
  ScriptedSignIn::ResetForTests();
}

}  // namespace
}  // namespace platform
