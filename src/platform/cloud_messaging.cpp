#include "platform/cloud_messaging.h"

#include <utility>

namespace platform {
namespace {

std::mutex& CurrentMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<CloudMessaging>& Installed() {
  static std::shared_ptr<CloudMessaging> service;
  return service;
}

}  // namespace

std::shared_ptr<CloudMessaging> CloudMessaging::Current() {
  std::lock_guard lock(CurrentMutex());
  if (!Installed()) Installed() = std::make_shared<CloudMessagingStandIn>();
  return Installed();
}

void CloudMessaging::Install(std::shared_ptr<CloudMessaging> service) {
  std::lock_guard lock(CurrentMutex());
  Installed() = std::move(service);
}

void CloudMessaging::ResetForTests() { Install(nullptr); }

CloudMessagingStandIn::CloudMessagingStandIn() : worker_([this] { Run(); }) {}

CloudMessagingStandIn::~CloudMessagingStandIn() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void CloudMessagingStandIn::SetAnswers(Answers answers) {
  std::lock_guard lock(mutex_);
  answers_ = std::move(answers);
}

void CloudMessagingStandIn::SetMessageHandler(MessageHandler handler) {
  std::lock_guard lock(mutex_);
  handler_ = handler ? std::make_shared<MessageHandler>(std::move(handler)) : nullptr;
}

void CloudMessagingStandIn::Deliver(CloudMessage message) {
  Post([this, message = std::move(message)] {
    std::shared_ptr<MessageHandler> handler;
    {
      std::lock_guard lock(mutex_);
      handler = handler_;
    }
    if (handler) (*handler)(message);
  });
}

void CloudMessagingStandIn::RequestPermission(PermissionHandler done) {
  Answers answers;
  {
    std::lock_guard lock(mutex_);
    answers = answers_;
  }
  Post([done = std::move(done), answers] { done(answers.permissionGranted, answers.permissionError); });
}

void CloudMessagingStandIn::GetToken(TokenHandler done) {
  Answers answers;
  {
    std::lock_guard lock(mutex_);
    answers = answers_;
  }
  Post([done = std::move(done), answers] {
    done(answers.tokenError.empty() ? answers.token : std::string(), answers.tokenError);
  });
}

void CloudMessagingStandIn::Drain() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void CloudMessagingStandIn::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  changed_.notify_all();
}

void CloudMessagingStandIn::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, with nothing left to answer
    std::function<void()> work = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    work();
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace platform
