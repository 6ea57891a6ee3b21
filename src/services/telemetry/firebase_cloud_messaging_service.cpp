/*
 * Brings push tokens and messages from the cloud-messaging service to the main thread. Init
 * installs the message handler first, then waits for the remote-services platform before asking
 * for permission; the answer to that starts the token request. Tokens and messages reach the
 * service through a queued job that holds a weak pointer, so whatever arrives after its
 * destruction is dropped.
 */
#include "services/telemetry/firebase_cloud_messaging_service.h"

#include <utility>

#include "engine/main_thread_dispatcher.h"
#include "services/telemetry/firebase_controller.h"
#include "services/telemetry/velkrin.h"
#include "shell/engine_config.h"
#include "shell/log_manager.h"

namespace {

using Weak = std::weak_ptr<FirebaseCloudMessagingService>;

// Runs work on the main thread in a later frame, while the service still exists.
void OnMainThread(const Weak& weak, std::function<void(FirebaseCloudMessagingService&)> work) {
  engine::MainThreadDispatcher::Instance().Enqueue([weak, work = std::move(work)] {
    // Locked when the job runs, not when it is queued, so a service destroyed in between is
    // skipped; the local shared_ptr then keeps it alive until work returns.
    if (const auto service = weak.lock()) work(*service);
  });
}

}  // namespace

FirebaseCloudMessagingService::FirebaseCloudMessagingService(std::shared_ptr<platform::CloudMessaging> messaging,
                                                             ForegroundDisplay display)
    : messaging_(std::move(messaging)), display_(std::move(display)) {}

void FirebaseCloudMessagingService::Init() {
  LogManager::Log("FirebaseCloudMessagingService Init");
  // Empty unless a shared_ptr already owns the object, and then every callback below would
  // silently do nothing.
  const Weak weak = weak_from_this();
  messaging_->SetMessageHandler([weak](const platform::CloudMessage& message) {
    OnMainThread(weak, [message](FirebaseCloudMessagingService& service) { service.OnMessageReceived(message); });
  });
  FirebaseController::CallWhenFireBaseAvailable([weak] {
    if (const auto service = weak.lock()) service->RequestPermissionAndToken();
  });
}

// May run off the main thread: it only talks to the messaging service.
void FirebaseCloudMessagingService::RequestPermissionAndToken() {
  LogManager::Log("Requesting push permission and token");
  const Weak weak = weak_from_this();
  // The callback holds its own reference, so GetToken can still be called if the service is
  // destroyed before the permission answer comes.
  const std::shared_ptr<platform::CloudMessaging> messaging = messaging_;
  messaging->RequestPermission([weak, messaging](bool, const std::string& error) {
    // Only an error text stops the chain. The granted flag is not read, so a refusal without an
    // error still leads to a token request.
    if (!error.empty()) {
      LogManager::LogError("Push permission request failed: " + error);
      return;
    }
    messaging->GetToken([weak](const std::string& token, const std::string& tokenError) {
      if (!tokenError.empty()) {
        LogManager::LogError("Push token request failed: " + tokenError);
        return;
      }
      OnMainThread(weak, [token](FirebaseCloudMessagingService& service) { service.SetToken(token); });
    });
  });
}

void FirebaseCloudMessagingService::SetToken(const std::string& token) {
  LogManager::Log("Push token received");
  // Stored before the event is raised, so a listener that calls Token() already reads the new
  // value.
  token_ = token;
  tokenReceived_.Raise(token_);
}

void FirebaseCloudMessagingService::OnMessageReceived(const platform::CloudMessage& message) {
  // A message without a notification part has no title or body to show and is dropped before it is
  // logged.
  if (!message.notification) return;
  LogManager::Log("Push message received: " + message.messageId);
  if (message.openedApp) {
    Velkrin::LogRemoteNotificationClick(message.notification->title, "Remote");
    EngineConfig::SetSessionOrigin(EngineConfig::SessionOriginType::RemoteNotification);
  }
  if (display_) display_(message.notification->title, message.notification->body);
}
