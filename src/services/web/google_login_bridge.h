#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/google_sign_in.h"

// The player's Google account as the plug-in reports it.
struct GoogleSignInUserData {
  std::string IdToken;
  std::string Email;
  std::string GivenName;
  std::string FamilyName;
  std::string ImageUrl;
  bool HasPhoto = false;

  std::string ToJson() const;
  // Throws nlohmann::json::exception on text that is not such a record.
  static GoogleSignInUserData FromJson(const std::string& text);
};

class IGoogleSignInBridgeImpl;

// The one way into the Google sign-in plug-in. Every callback runs on the main thread.
class GoogleSignInBridge {
public:
  using GoogleSignInBoolCallback = std::function<void(bool)>;
  using GoogleSignInUserCallback = std::function<void(const GoogleSignInUserData&)>;
  using GoogleSingInFailCallback = std::function<void()>;
  using GoogleSignInCallback = std::function<void()>;

  // Makes a new bridge to the plug-in and initialises it.
  static void Init(const std::string& clientId, const std::string& webClientId, GoogleSignInBoolCallback callback);
  // Before the first Init there is no bridge: a restore or sign-in fails at once, and a
  // sign-out throws std::logic_error.
  static void RestoreSignIn(GoogleSignInUserCallback onUser, GoogleSingInFailCallback onFail);
  static void SignIn(GoogleSignInUserCallback onUser, GoogleSingInFailCallback onFail);
  static void SignOut(GoogleSignInCallback callback);

  static std::shared_ptr<IGoogleSignInBridgeImpl> Instance();
  static void ResetForTests();
};

class IGoogleSignInBridgeImpl {
public:
  virtual ~IGoogleSignInBridgeImpl() = default;
  virtual void Init(const std::string& clientId, const std::string& webClientId,
                    GoogleSignInBridge::GoogleSignInBoolCallback callback) = 0;
  virtual void RestoreSignIn(GoogleSignInBridge::GoogleSignInUserCallback onUser,
                             GoogleSignInBridge::GoogleSingInFailCallback onFail) = 0;
  virtual void SignIn(GoogleSignInBridge::GoogleSignInUserCallback onUser,
                      GoogleSignInBridge::GoogleSingInFailCallback onFail) = 0;
  virtual void SignOut(GoogleSignInBridge::GoogleSignInCallback callback) = 0;
};

// The bridge to the Android plug-in: one plug-in request at a time. The plug-in calls back on its
// own thread; each callback is handed to the main thread before it touches the bridge, and is
// taken only while a request of its kind is pending.
class GoogleSignInBridgeAndroid : public IGoogleSignInBridgeImpl,
                                  public std::enable_shared_from_this<GoogleSignInBridgeAndroid> {
public:
  static constexpr const char* DATA_PLAYER_PREFS_KEY = "GoogleSignInBridgeAndroid_Data";
  static constexpr const char* BridgeClassName = "com.orrindale.googlesignin.GoogleSignInGameBridgeActivity";

  void Init(const std::string& clientId, const std::string& webClientId,
            GoogleSignInBridge::GoogleSignInBoolCallback callback) override;
  void RestoreSignIn(GoogleSignInBridge::GoogleSignInUserCallback onUser,
                     GoogleSignInBridge::GoogleSingInFailCallback onFail) override;
  void SignIn(GoogleSignInBridge::GoogleSignInUserCallback onUser,
              GoogleSignInBridge::GoogleSingInFailCallback onFail) override;
  void SignOut(GoogleSignInBridge::GoogleSignInCallback callback) override;

  bool IsMakingRequest() const { return pending_ != Request::None; }

private:
  enum class Request { None, Init, SignIn, SignOut };
  class Proxy;

  // Main thread: the plug-in's answers, once handed over.
  void HandleInit();
  void HandleSignIn(GoogleSignInUserData data);
  void HandleSignOut();
  void HandleSignInFail();
  void HandleRequestFinished(bool success);
  // False, logged, when no request of that kind is pending.
  bool Expecting(Request kind, const char* callbackName) const;
  // Clears the request, then runs its success or failure callbacks.
  void EndRequest(bool succeeded);

  Request pending_ = Request::None;
  std::function<void()> currentCallback;
  std::vector<GoogleSignInBridge::GoogleSingInFailCallback> failCallback;
  GoogleSignInUserData currentData;
  std::shared_ptr<platform::GoogleSignInPlugin> signInClass;
};
