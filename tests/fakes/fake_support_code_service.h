#pragma once

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The web service's support-code endpoint on loopback: keeps every form body it was posted, in
// arrival order, and answers each with the reply set last.
class FakeSupportCodeService {
public:
  FakeSupportCodeService() {
    server_.Post("/kw_api/support/code/", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      bodies_.push_back(request.body);
      contentTypes_.push_back(request.get_header_value("Content-Type"));
      response.status = status_;
      response.set_content(reply_, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the accept loop runs would be missed and the join would never return.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~FakeSupportCodeService() {
    server_.stop();
    thread_.join();
  }
  FakeSupportCodeService(const FakeSupportCodeService&) = delete;
  FakeSupportCodeService& operator=(const FakeSupportCodeService&) = delete;

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void Answer(std::string reply, int status = 200) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
    status_ = status;
  }
  std::vector<std::string> Bodies() const {
    std::lock_guard lock(mutex_);
    return bodies_;
  }
  std::vector<std::string> ContentTypes() const {
    std::lock_guard lock(mutex_);
    return contentTypes_;
  }

private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> bodies_;
  std::vector<std::string> contentTypes_;
  std::string reply_ = R"({"success": false, "msg": "Unknown code"})";
  int status_ = 200;
};
