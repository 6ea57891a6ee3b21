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

CloudMessagingStandIn::CloudMessagingStandIn() : thread_([worker = worker_] { Run(worker); }) {}

CloudMessagingStandIn::~CloudMessagingStandIn() {
  {
    std::lock_guard lock(worker_->mutex);
    worker_->stopping = true;
  }
  worker_->changed.notify_all();
  // A thread cannot join itself, and the exception from trying would end the process by leaving a
  // destructor.
  if (thread_.get_id() == std::this_thread::get_id())
    thread_.detach();  // released by a handler on its own thread: it ends once this work returns
  else
    thread_.join();
}

void CloudMessagingStandIn::SetAnswers(Answers answers) {
  std::lock_guard lock(worker_->mutex);
  worker_->answers = std::move(answers);
}

CloudMessagingStandIn::Answers CloudMessagingStandIn::CurrentAnswers() {
  std::lock_guard lock(worker_->mutex);
  return worker_->answers;
}

void CloudMessagingStandIn::SetMessageHandler(MessageHandler handler) {
  std::lock_guard lock(worker_->mutex);
  // Held by shared_ptr so that a handler replaced while it runs stays alive until it returns.
  worker_->handler = handler ? std::make_shared<MessageHandler>(std::move(handler)) : nullptr;
}

void CloudMessagingStandIn::Deliver(CloudMessage message) {
  // The handler is looked up when the message's turn comes, not when it is queued. A raw pointer
  // is enough because Run keeps the Worker alive; a shared one would make the Worker own itself
  // through its queue.
  Post([worker = worker_.get(), message = std::move(message)] {
    std::shared_ptr<MessageHandler> handler;
    {
      std::lock_guard lock(worker->mutex);
      handler = worker->handler;
    }
    if (handler) (*handler)(message);
  });
}

void CloudMessagingStandIn::RequestPermission(PermissionHandler done) {
  // The answers are copied at the time of asking, so a later SetAnswers does not change a request
  // already queued.
  Post([done = std::move(done), answers = CurrentAnswers()] { done(answers.permissionGranted, answers.permissionError); });
}

void CloudMessagingStandIn::GetToken(TokenHandler done) {
  Post([done = std::move(done), answers = CurrentAnswers()] {
    done(answers.tokenError.empty() ? answers.token : std::string(), answers.tokenError);
  });
}

void CloudMessagingStandIn::Drain() {
  std::unique_lock lock(worker_->mutex);
  // Run removes work from the queue before executing it, so an empty queue alone does not mean
  // finished. Never call this from a handler: its own work keeps busy true.
  worker_->changed.wait(lock, [this] { return worker_->queue.empty() && !worker_->busy; });
}

void CloudMessagingStandIn::Post(std::function<void()> work) {
  {
    std::lock_guard lock(worker_->mutex);
    worker_->queue.push_back(std::move(work));
  }
  // Run and Drain wait on the same condition, so waking just one could wake the wrong one.
  worker_->changed.notify_all();
}

void CloudMessagingStandIn::Run(const std::shared_ptr<Worker>& worker) {
  std::unique_lock lock(worker->mutex);
  for (;;) {
    worker->changed.wait(lock, [&] { return worker->stopping || !worker->queue.empty(); });
    if (worker->queue.empty()) return;  // stopping, with nothing left to answer
    std::function<void()> work = std::move(worker->queue.front());
    worker->queue.pop_front();
    worker->busy = true;
    lock.unlock();
    work();
    work = nullptr;  // what it holds is released here, outside the lock
    lock.lock();
    worker->busy = false;
    worker->changed.notify_all();
  }
}

}  // namespace platform
