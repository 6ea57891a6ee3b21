#include "platform/cloud_messaging.h"

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CloudMessagingStandInTest, AnswersInOrderOnItsOwnThread) {
  CloudMessagingStandIn messaging;
  // Permission is refused with an empty error, so a refusal is reported as a successful request.
  messaging.SetAnswers({false, "", "token-1", ""});
  std::vector<std::string> answers;
  std::vector<std::thread::id> threads;
  messaging.SetMessageHandler([&](const CloudMessage& message) {
    answers.push_back("message " + message.messageId);
    threads.push_back(std::this_thread::get_id());
  });
  messaging.RequestPermission([&](bool granted, const std::string&) {
    answers.push_back(granted ? "granted" : "denied");
    threads.push_back(std::this_thread::get_id());
  });
  messaging.GetToken([&](const std::string& token, const std::string&) { answers.push_back("token " + token); });
  messaging.Deliver({"m1", std::nullopt, false});
  // The vectors have no lock of their own; Drain makes reading them here sound, because all queued
  // handlers have finished by then.
  messaging.Drain();
  EXPECT_EQ(answers, (std::vector<std::string>{"denied", "token token-1", "message m1"}));
  for (const std::thread::id id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

// A handler may hold the last reference to the service; releasing it there must not end the app.
TEST(CloudMessagingStandInTest, MayBeReleasedByItsOwnHandler) {
  auto messaging = std::make_shared<CloudMessagingStandIn>();
  std::promise<void> answered;
  // The closure's reference can be the last one. If the worker drops it, the destructor runs there
  // and detaches; if the test thread does, it joins.
  messaging->RequestPermission([keep = messaging, &answered](bool, const std::string&) { answered.set_value(); });
  messaging.reset();
  answered.get_future().wait();
}

}  // namespace
}  // namespace platform
