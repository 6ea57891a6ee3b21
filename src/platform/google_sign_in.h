#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// What the Google sign-in plug-in calls back ("com.orrindale.googlesignin.IGoogleSignInCallback").
// The plug-in calls from a thread of its own, never the main thread.
class GoogleSignInCallback {
public:
  virtual ~GoogleSignInCallback() = default;
  virtual void OnInit(bool success) = 0;
  virtual void OnSignIn(const std::string& idToken, const std::string& email, const std::string& givenName,
                        const std::string& familyName, const std::string& imageUrl) = 0;
  virtual void OnSignOut() = 0;
  virtual void OnSignInFail() = 0;
  virtual void OnRequestFinished(bool success) = 0;
};

// The plug-in's bridge class and its static calls. Each call returns at once; its answer comes
// later through the callback given to Init.
class GoogleSignInPlugin {
public:
  virtual ~GoogleSignInPlugin() = default;
  virtual void Init(const std::string& clientId, const std::string& webClientId,
                    std::shared_ptr<GoogleSignInCallback> callback) = 0;
  virtual void SignIn() = 0;
  virtual void SignOut() = 0;

  // The installed plug-in when its bridge class has that name; none otherwise.
  static std::shared_ptr<GoogleSignInPlugin> FindClass(const std::string& className);
  static void Install(std::string className, std::shared_ptr<GoogleSignInPlugin> plugin);
  static void ResetForTests();
};

// The desktop's test provider: answers every call from its own thread, as the scripts set the
// next sign-in (the default: a fixed test player without a photo).
class DesktopGoogleSignInPlugin : public GoogleSignInPlugin {
public:
  static constexpr const char* TestIdToken = "desktop-google-id-token";

  enum class SignInOutcome { Success, Cancel, Error };

  DesktopGoogleSignInPlugin();
  ~DesktopGoogleSignInPlugin() override;
  DesktopGoogleSignInPlugin(const DesktopGoogleSignInPlugin&) = delete;
  DesktopGoogleSignInPlugin& operator=(const DesktopGoogleSignInPlugin&) = delete;

  void Init(const std::string& clientId, const std::string& webClientId,
            std::shared_ptr<GoogleSignInCallback> callback) override;
  void SignIn() override;
  void SignOut() override;

  // Script words for the next sign-in: success, cancel (the player backs out), error (the
  // request ends unsuccessfully).
  static bool SetNext(const std::string& outcome, std::string& error);
  static void ResetForTests();

private:
  void Post(std::function<void(GoogleSignInCallback&)> answer);
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> work_;
  bool stopping_ = false;
  std::shared_ptr<GoogleSignInCallback> callback_;
  std::thread thread_;
};

// Installs the desktop plug-in under the bridge class's name and lets scripts steer it
// ("signin google ...").
void InstallDesktopGoogleSignIn(const std::string& className);

}  // namespace platform
