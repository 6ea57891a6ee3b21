#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "web_fake.h"

// The web service's support-code endpoint: keeps every form body it was posted, in arrival order,
// and answers each with the reply set last. The process trusts the fake's certificate while it lives.
class FakeSupportCodeService {
public:
  static constexpr const char* Path = "/kw_api/support/code/";

  FakeSupportCodeService() {
    Answer(R"({"success": false, "msg": "Unknown code"})");
    setenv("TRESMONTE_WEB_CA", service_.CaFile().c_str(), 1);
  }
  ~FakeSupportCodeService() { unsetenv("TRESMONTE_WEB_CA"); }

  std::string BaseUrl() const { return service_.BaseUrl(); }
  void Answer(std::string reply, int status = 200) {
    fakes::WebRoute route;
    route.path = Path;
    route.reply = status >= 500 ? fakes::ReplyKind::ServerError : fakes::ReplyKind::Json;
    route.body = std::move(reply);
    service_.SetRoute(std::move(route));
  }
  std::vector<std::string> Bodies() const {
    std::vector<std::string> bodies;
    for (const auto& request : service_.Requests()) bodies.push_back(request.body);
    return bodies;
  }
  std::vector<std::string> ContentTypes() const {
    std::vector<std::string> types;
    for (const auto& request : service_.Requests()) types.push_back(request.contentType);
    return types;
  }

private:
  fakes::FakeWebService service_;
};
