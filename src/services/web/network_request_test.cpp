/*
 * Runs NetworkRequest against a fake web service and checks both what arrives there and what the
 * callbacks get. Each test starts from a reset, with the service's certificate file named in the
 * environment and one fresh component. Await sends a request and steps frames until the callback
 * runs, because the transport advances only when the component is updated. A route describes the
 * request the fake expects and the reply it gives, and Faults lists the mismatches.
 */
#include "services/web/network_request.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/engine_test_fixture.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "web_fake.h"

namespace {

using fakes::FakeWebService;
using fakes::ReplyKind;
using fakes::WebRoute;

class NetworkRequestTest : public engine::EngineTest {
protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    // Drops components and any picture downloader left from earlier, so the component built below
    // is the only Instance.
    NetworkRequest::ResetForTests();
    WebTransport::ResetForTests();
    Trust(service);
    NetworkRequest::Build(engine::CreateObject("Network"));
  }
  void TearDown() override {
    unsetenv("TRESMONTE_WEB_CA");
    NetworkRequest::ResetForTests();
    engine::EngineTest::TearDown();
  }
  // The last argument overwrites an earlier value, which lets a test switch to another service's
  // certificate file.
  static void Trust(const FakeWebService& fake) { setenv("TRESMONTE_WEB_CA", fake.CaFile().c_str(), 1); }

  // Steps frames until the callback has run, for at most about ten seconds.
  static std::optional<std::string> Await(const std::function<void(NetworkRequest::TextCallback)>& send) {
    // Stays empty if the callback never runs, so a missing reply differs from every expected text,
    // FAIL included.
    std::optional<std::string> reply;
    int calls = 0;
    send([&](const std::string& text) {
      reply = text;
      ++calls;
    });
    // 10,000 steps of at least 1 ms each outlast the 5 s time-out. The callback refers to locals
    // of this function, so it has to run before the return.
    for (int i = 0; i < 10'000 && !reply; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Zero calls pass here, since callers notice a missing reply by comparing the result. The loop
    // ends at the first reply, so a second call is counted only if it comes within the same step.
    EXPECT_LE(calls, 1);
    return reply;
  }

  FakeWebService service;
};

WebRoute Route(const std::string& path, ReplyKind reply, std::string body = R"({"success": true})") {
  WebRoute route;
  route.path = path;
  route.reply = reply;
  route.body = std::move(body);
  // Exceeds TimeoutSeconds by 1.5 s, so a reply held back this long comes after the client has
  // given up.
  route.delay = std::chrono::milliseconds(6500);
  return route;
}

TEST_F(NetworkRequestTest, FormPostsArriveInOrderAndOnlyGoodRepliesPassThrough) {
  struct Case {
    ReplyKind kind;
    std::string expected;
  };
  // The cut-off JSON is expected unchanged, because NetworkRequest passes reply bodies on without
  // parsing them, while a server error has to become FAIL.
  const Case cases[] = {
      {ReplyKind::Json, R"({"success": true})"},
      {ReplyKind::Fail, "FAIL"},
      {ReplyKind::BadJson, "{\"success\": tru"},
      {ReplyKind::ServerError, "FAIL"},
  };
  for (const Case& c : cases) {
    WebRoute route = Route("/kw_api/users/coins/", c.kind);
    route.contentType = "application/x-www-form-urlencoded";
    route.formFields = std::vector<std::string>{"platform", "kwid", "price"};
    // The comma travels as %2C, so this value matches only if encoding and decoding both work.
    route.formValues = {{"price", "1,234.50"}};
    service.SetRoute(route);
    const auto reply = Await([&](auto callback) {
      NetworkRequest::SendPostRequest(service.BaseUrl() + "/kw_api/users/coins/",
                                      NetworkRequest::FormFields{{"platform", "android"}, {"kwid", "0"}, {"price", "1,234.50"}},
                                      callback);
    });
    EXPECT_EQ(reply, c.expected);
  }
  // The streamed front() is evaluated only when the expectation fails, so it is not called on an
  // empty list.
  EXPECT_TRUE(service.Faults().empty()) << service.Faults().front();
}

TEST_F(NetworkRequestTest, GetsCarryTheirHeadersAndAFieldOutOfOrderIsAFault) {
  WebRoute get = Route("/kw_api/site/connectiontest/", ReplyKind::Json);
  get.method = "GET";
  get.query = "kw_app=key";
  get.contentType = "application/json";
  service.SetRoute(get);
  EXPECT_EQ(Await([&](auto callback) {
              NetworkRequest::SendGetRequest(service.BaseUrl() + "/kw_api/site/connectiontest/?kw_app=key", "Bearer x", callback);
            }),
            R"({"success": true})");
  EXPECT_EQ(service.Requests().back().authorization, "Bearer x");

  WebRoute post = Route("/kw_api/users/delete/", ReplyKind::Json);
  // The route wants kwid before token and the request below sends token first, which has to give
  // one fault and a FAIL reply.
  post.formFields = std::vector<std::string>{"kwid", "token"};
  service.SetRoute(post);
  EXPECT_EQ(Await([&](auto callback) {
              NetworkRequest::SendPostRequest(service.BaseUrl() + "/kw_api/users/delete/",
                                              NetworkRequest::FormFields{{"token", "t"}, {"kwid", "1"}}, callback);
            }),
            "FAIL");
  ASSERT_EQ(service.Faults().size(), 1u);
}

TEST_F(NetworkRequestTest, ATextReplyBeyondTheCapIsAFailure) {
  const std::string atCap(NetworkRequest::MaxTextReplyBytes, 'x');
  // The cap is inclusive: 1,048,576 bytes pass and one more fails. FAIL is spelled as a
  // std::string so that both pairs have the same type, as the braced list requires.
  for (const auto& [body, expected] : {std::pair{atCap, atCap}, std::pair{atCap + "x", std::string("FAIL")}}) {
    WebRoute route = Route("/big", ReplyKind::Json, body);
    route.method = "GET";
    service.SetRoute(route);
    EXPECT_EQ(Await([&](auto callback) { NetworkRequest::SendGetRequest(service.BaseUrl() + "/big", callback); }), expected)
        << body.size() << " bytes";
  }
}

TEST_F(NetworkRequestTest, ALateReplyPastFiveSecondsIsAFailure) {
  WebRoute late = Route("/slow", ReplyKind::Late);
  late.method = "GET";
  service.SetRoute(late);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(Await([&](auto callback) { NetworkRequest::SendGetRequest(service.BaseUrl() + "/slow", callback); }), "FAIL");
  // The lower bound shows that the failure came from the time-out and not from an early refusal,
  // which would also read FAIL.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_TRUE(service.Faults().empty());
}

TEST_F(NetworkRequestTest, UntrustedOrMisnamedCertificatesAndPlainHttpAreRefused) {
  // The certificate names another host than the one called. Its own CA file is set next, so the
  // name is the only thing left to refuse.
  FakeWebService misnamed({Route("/x", ReplyKind::Json)}, "DNS:elsewhere.invalid");
  Trust(misnamed);
  engine::LogCapture log;
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_EQ(Await([&](auto callback) { NetworkRequest::SendGetRequest(misnamed.BaseUrl() + "/x", callback); }), "FAIL");
  EXPECT_TRUE(misnamed.Requests().empty()) << "the handshake should have failed";
  // Said once for the host, not at every retry.
  int refusals = 0;
  for (const engine::LogEntry& entry : log.Entries())
    refusals += entry.level == engine::LogLevel::Error &&
                entry.message.find("Refused the server certificate of 127.0.0.1") != std::string::npos;
  EXPECT_EQ(refusals, 1);
  // With the variable gone, the first service's certificate has no CA file to vouch for it. The
  // route is set all the same, so a request that got through would be answered and the test would
  // fail.
  unsetenv("TRESMONTE_WEB_CA");
  WebRoute get = Route("/x", ReplyKind::Json);
  get.method = "GET";
  service.SetRoute(get);
  EXPECT_EQ(Await([&](auto callback) { NetworkRequest::SendGetRequest(service.BaseUrl() + "/x", callback); }), "FAIL");
  EXPECT_TRUE(service.Requests().empty()) << "an untrusted certificate should have failed the handshake";
  EXPECT_EQ(Await([&](auto callback) { NetworkRequest::SendGetRequest("http://example.com/x", callback); }), "FAIL");
  EXPECT_TRUE(WebTransport::IsAllowedUrl("http://127.0.0.1:8080/x"));
  // The whole host has to match: beginning with the loopback address is not enough to allow plain
  // HTTP.
  EXPECT_FALSE(WebTransport::IsAllowedUrl("http://127.0.0.1.example.com/x"));
  EXPECT_FALSE(WebTransport::IsAllowedUrl("ftp://127.0.0.1/x"));
}

TEST_F(NetworkRequestTest, WithoutAnInstanceNothingIsSentAndNoCallbackRuns) {
  // Empties live_, so Instance gives null although SetUp has already built a component.
  NetworkRequest::ResetForTests();
  service.SetRoute(Route("/x", ReplyKind::Json));
  bool called = false;
  // The one-parameter lambda picks the TextCallback overload, as BodyOrErrorCallback needs two
  // parameters.
  NetworkRequest::SendGetRequest(service.BaseUrl() + "/x", [&](const std::string&) { called = true; });
  // Fifty frames give a request sent by mistake the chance to show up in the checks below.
  for (int i = 0; i < 50; ++i) Step();
  EXPECT_FALSE(called);
  EXPECT_TRUE(service.Requests().empty());
}

}  // namespace
