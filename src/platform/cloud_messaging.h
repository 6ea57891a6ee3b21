#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// One message from the cloud-messaging service.
struct CloudMessage {
  struct Notification {
    std::string title;
    std::string body;
  };
  std::string messageId;
  // None for a data-only message.
  std::optional<Notification> notification;
  // The player opened the app from this message.
  bool openedApp = false;
};

// The cloud-messaging service under push notifications: its notification permission, the
// device's registration token and incoming messages. Every handler runs on the service's own
// thread, never on the main thread; a handler must hand its work over.
class CloudMessaging {
public:
  using MessageHandler = std::function<void(const CloudMessage&)>;
  // An empty error means the request succeeded.
  using PermissionHandler = std::function<void(bool granted, const std::string& error)>;
  using TokenHandler = std::function<void(const std::string& token, const std::string& error)>;

  virtual ~CloudMessaging() = default;

  // Replaces the handler of incoming messages; an empty one drops them.
  virtual void SetMessageHandler(MessageHandler handler) = 0;
  virtual void RequestPermission(PermissionHandler done) = 0;
  virtual void GetToken(TokenHandler done) = 0;

  // The service in use; a CloudMessagingStandIn until one is installed. Any thread.
  static std::shared_ptr<CloudMessaging> Current();
  static void Install(std::shared_ptr<CloudMessaging> service);
  static void ResetForTests();
};

// The desktop has no messaging service: this one answers on a worker thread of its own, in the
// order asked, with the permission, the token or the error set beforehand, and delivers the
// messages handed to Deliver.
class CloudMessagingStandIn : public CloudMessaging {
public:
  struct Answers {
    bool permissionGranted = true;
    std::string permissionError;
    std::string token = "desktop-registration-token";
    std::string tokenError;
  };

  CloudMessagingStandIn();
  // Runs what is queued, then ends the worker thread.
  ~CloudMessagingStandIn() override;
  CloudMessagingStandIn(const CloudMessagingStandIn&) = delete;
  CloudMessagingStandIn& operator=(const CloudMessagingStandIn&) = delete;

  // Answers for requests made from now on.
  void SetAnswers(Answers answers);
  void Deliver(CloudMessage message);
  // Blocks until everything queued so far has run (tests).
  void Drain();

  void SetMessageHandler(MessageHandler handler) override;
  void RequestPermission(PermissionHandler done) override;
  void GetToken(TokenHandler done) override;

private:
  // Shared with the worker thread, so a stand-in released on that thread (by the last handler
  // holding it) leaves the thread nothing dangling.
  struct Worker {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> queue;
    bool busy = false;
    bool stopping = false;
    Answers answers;
    std::shared_ptr<MessageHandler> handler;
  };
  static void Run(const std::shared_ptr<Worker>& worker);
  void Post(std::function<void()> work);
  Answers CurrentAnswers();

  std::shared_ptr<Worker> worker_ = std::make_shared<Worker>();
  std::thread thread_;
};

}  // namespace platform
