#include "services/web/google_login_bridge.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/main_thread_dispatcher.h"
#include "services/web/persistence.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

namespace {

std::shared_ptr<IGoogleSignInBridgeImpl>& Bridge() {
  static std::shared_ptr<IGoogleSignInBridgeImpl> instance;
  return instance;
}

}  // namespace

std::string GoogleSignInUserData::ToJson() const {
  const nlohmann::json json = {{"IdToken", IdToken},       {"Email", Email},       {"GivenName", GivenName},
                               {"FamilyName", FamilyName}, {"ImageUrl", ImageUrl}, {"HasPhoto", HasPhoto}};
  return json.dump();
}

GoogleSignInUserData GoogleSignInUserData::FromJson(const std::string& text) {
  const nlohmann::json json = engine::JsonText::Parse(text);
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a sign-in record is an object", &json);
  GoogleSignInUserData data;
  json.at("IdToken").get_to(data.IdToken);
  json.at("Email").get_to(data.Email);
  json.at("GivenName").get_to(data.GivenName);
  json.at("FamilyName").get_to(data.FamilyName);
  json.at("ImageUrl").get_to(data.ImageUrl);
  json.at("HasPhoto").get_to(data.HasPhoto);
  return data;
}

// ---- the facade

void GoogleSignInBridge::Init(const std::string& clientId, const std::string& webClientId,
                              GoogleSignInBoolCallback callback) {
  Bridge() = std::make_shared<GoogleSignInBridgeAndroid>();
  Bridge()->Init(clientId, webClientId, std::move(callback));
}

void GoogleSignInBridge::RestoreSignIn(GoogleSignInUserCallback onUser, GoogleSingInFailCallback onFail) {
  if (const auto bridge = Bridge()) {
    bridge->RestoreSignIn(std::move(onUser), std::move(onFail));
  } else if (onFail) {
    onFail();
  }
}

void GoogleSignInBridge::SignIn(GoogleSignInUserCallback onUser, GoogleSingInFailCallback onFail) {
  if (const auto bridge = Bridge()) {
    bridge->SignIn(std::move(onUser), std::move(onFail));
  } else if (onFail) {
    onFail();
  }
}

void GoogleSignInBridge::SignOut(GoogleSignInCallback callback) {
  const auto bridge = Bridge();
  if (!bridge) throw std::logic_error("the Google sign-in bridge is not initialised");
  bridge->SignOut(std::move(callback));
}

std::shared_ptr<IGoogleSignInBridgeImpl> GoogleSignInBridge::Instance() { return Bridge(); }

void GoogleSignInBridge::ResetForTests() { Bridge().reset(); }

// ---- the Android bridge

// What the plug-in calls, on its own thread. It only hands each answer to the main thread; a
// bridge replaced or gone by then takes nothing.
class GoogleSignInBridgeAndroid::Proxy : public platform::GoogleSignInCallback {
public:
  explicit Proxy(std::weak_ptr<GoogleSignInBridgeAndroid> bridge) : bridge_(std::move(bridge)) {}

  void OnInit(bool /*success*/) override {
    Hand([](GoogleSignInBridgeAndroid& bridge) { bridge.HandleInit(); });
  }
  void OnSignIn(const std::string& idToken, const std::string& email, const std::string& givenName,
                const std::string& familyName, const std::string& imageUrl) override {
    GoogleSignInUserData data{idToken, email, givenName, familyName, imageUrl, !imageUrl.empty()};
    Hand([data = std::move(data)](GoogleSignInBridgeAndroid& bridge) { bridge.HandleSignIn(data); });
  }
  void OnSignOut() override {
    Hand([](GoogleSignInBridgeAndroid& bridge) { bridge.HandleSignOut(); });
  }
  void OnSignInFail() override {
    Hand([](GoogleSignInBridgeAndroid& bridge) { bridge.HandleSignInFail(); });
  }
  void OnRequestFinished(bool success) override {
    Hand([success](GoogleSignInBridgeAndroid& bridge) { bridge.HandleRequestFinished(success); });
  }

private:
  void Hand(std::function<void(GoogleSignInBridgeAndroid&)> handle) {
    engine::MainThreadDispatcher::Instance().Enqueue([bridge = bridge_, handle = std::move(handle)] {
      if (const auto live = bridge.lock()) {
        handle(*live);
      } else {
        LogManager::LogError("[GoogleSignInBridge] a plug-in answer came for a bridge that is gone; dropped");
      }
    });
  }

  std::weak_ptr<GoogleSignInBridgeAndroid> bridge_;
};

void GoogleSignInBridgeAndroid::Init(const std::string& clientId, const std::string& webClientId,
                                     GoogleSignInBridge::GoogleSignInBoolCallback callback) {
  if (IsMakingRequest()) return;
  signInClass = platform::GoogleSignInPlugin::FindClass(BridgeClassName);
  if (!signInClass) {
    // Nothing would ever answer: say so now rather than leave the caller waiting.
    LogManager::LogError(std::string("[GoogleSignInBridge] the sign-in plug-in is missing: ") + BridgeClassName);
    if (callback) callback(false);
    return;
  }
  pending_ = Request::Init;
  // Initialised whatever the plug-in reports: a failed set-up shows itself at sign-in.
  currentCallback = [callback = std::move(callback)] {
    if (callback) callback(true);
  };
  signInClass->Init(clientId, webClientId, std::make_shared<Proxy>(weak_from_this()));
}

void GoogleSignInBridgeAndroid::RestoreSignIn(GoogleSignInBridge::GoogleSignInUserCallback onUser,
                                              GoogleSignInBridge::GoogleSingInFailCallback onFail) {
  const auto stored = Persistence::Secrets().Get(DATA_PLAYER_PREFS_KEY);
  if (!IsMakingRequest() && stored) {
    try {
      currentData = GoogleSignInUserData::FromJson(*stored);
      if (onUser) onUser(currentData);
      return;
    } catch (const nlohmann::json::exception&) {
      LogManager::LogError("[GoogleSignInBridge] the stored sign-in is unreadable");
    }
  }
  if (onFail) onFail();
}

void GoogleSignInBridgeAndroid::SignIn(GoogleSignInBridge::GoogleSignInUserCallback onUser,
                                       GoogleSignInBridge::GoogleSingInFailCallback onFail) {
  if (IsMakingRequest() || !signInClass) {
    if (onFail) onFail();
    return;
  }
  failCallback.push_back(std::move(onFail));
  pending_ = Request::SignIn;
  currentCallback = [this, onUser = std::move(onUser)] {
    if (onUser) onUser(currentData);
  };
  signInClass->SignIn();
}

void GoogleSignInBridgeAndroid::SignOut(GoogleSignInBridge::GoogleSignInCallback callback) {
  if (IsMakingRequest()) return;
  if (!signInClass) throw std::logic_error("the Google sign-in plug-in is missing");
  pending_ = Request::SignOut;
  currentCallback = std::move(callback);
  signInClass->SignOut();
}

bool GoogleSignInBridgeAndroid::Expecting(Request kind, const char* callbackName) const {
  if (pending_ != Request::None && (kind == Request::None || pending_ == kind)) return true;
  LogManager::LogError(std::string("[GoogleSignInBridge] ") + callbackName + " answers no pending request; dropped");
  return false;
}

void GoogleSignInBridgeAndroid::HandleInit() {
  if (Expecting(Request::Init, "OnInit")) EndRequest(true);
}

void GoogleSignInBridgeAndroid::HandleSignIn(GoogleSignInUserData data) {
  if (!Expecting(Request::SignIn, "OnSignIn")) return;
  currentData = std::move(data);
  auto& secrets = Persistence::Secrets();
  secrets.Set(DATA_PLAYER_PREFS_KEY, currentData.ToJson());
  secrets.Flush();
  EndRequest(true);
}

void GoogleSignInBridgeAndroid::HandleSignOut() {
  if (Expecting(Request::SignOut, "OnSignOut")) EndRequest(true);
}

void GoogleSignInBridgeAndroid::HandleSignInFail() {
  if (Expecting(Request::SignIn, "OnSignInFail")) EndRequest(false);
}

void GoogleSignInBridgeAndroid::HandleRequestFinished(bool success) {
  // Ends whichever request is pending.
  if (Expecting(Request::None, "OnRequestFinished")) EndRequest(success);
}

// The request ends before its callbacks run, so a callback may start the next one.
void GoogleSignInBridgeAndroid::EndRequest(bool succeeded) {
  const auto onSuccess = std::exchange(currentCallback, nullptr);
  const auto onFail = std::exchange(failCallback, {});
  pending_ = Request::None;
  if (succeeded) {
    if (onSuccess) onSuccess();
    return;
  }
  for (const auto& callback : onFail)
    if (callback) callback();
}
