/*
 * Checks the desktop remote-configuration service against a fake web server on loopback and
 * against files in a temporary folder. Two clocks are in play: the engine's is fixed and moved by
 * hand to age the cache, while waiting for replies uses real time. A fetch only makes values
 * available, so the tests activate before they read. The number of requests the server has seen
 * tells a cached answer from a fetched one.
 */
#include "services/telemetry/desktop_remote_config_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/log.h"
#include "web_fake.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPath = "/remote_config/Poker.json";

// The route also states the method and the Accept header it expects; a request that differs is
// meant to show up among the server's faults.
fakes::WebRoute DocumentRoute(fakes::ReplyKind reply, std::string body, std::chrono::milliseconds delay = 0ms) {
  fakes::WebRoute route;
  route.method = "GET";
  route.path = kPath;
  route.accept = "application/json";
  route.reply = reply;
  route.body = std::move(body);
  route.delay = delay;
  return route;
}

class DesktopRemoteConfigTest : public engine::EngineTest {
protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    folder = std::filesystem::temp_directory_path() / ("remote_config_test_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    // Points the web client at the fake server's own certificate authority, and must be set before
    // the first request.
    setenv("TRESMONTE_WEB_CA", server.CaFile().c_str(), 1);
    // Fixed at 50 years of 365 days after the clock's epoch; from here the cache ages only when a
    // test advances the clock.
    engine::Clock::SetFixed(engine::Clock::TimePoint{} + std::chrono::hours{24 * 365 * 50});
  }
  void TearDown() override {
    unsetenv("TRESMONTE_WEB_CA");
    engine::Clock::Reset();
    std::filesystem::remove_all(folder);
    engine::EngineTest::TearDown();
  }

  RemoteConfigSource UrlSource() const { return {{}, server.BaseUrl() + kPath, folder / "cache.json"}; }

  // Frames until the fetch has ended; the fake answers over loopback in real time.
  static void FetchAndWait(DesktopRemoteConfigService& service) {
    const engine::Task<void> fetch = service.Fetch(12h);
    // The limit uses the steady clock because the engine's clock stands still here and would never
    // reach a deadline.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!fetch.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(1ms);
    }
    // Ends only this helper when it fails, not the test that called it.
    ASSERT_TRUE(fetch.IsCompleted());
  }
  // Builds nested objects: Deep(2) gives {"a":{"a":1}}. Each level costs six bytes.
  static std::string Deep(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"a":)";
    return text + "1" + std::string(static_cast<std::size_t>(levels), '}');
  }
  // Activates first, so it shows what the latest good fetch brought, or the earlier values if that
  // fetch failed.
  static std::string Activated(DesktopRemoteConfigService& service, const std::string& key) {
    service.Activate();
    return service.GetValue(key).text;
  }

  // A string, a number and an array, to show how each kind reads back as text.
  fakes::FakeWebService server{{DocumentRoute(fakes::ReplyKind::Json, R"({"motd": "hello", "n": 3, "list": ["a"]})")}};
  std::filesystem::path folder;
};

TEST_F(DesktopRemoteConfigTest, AUrlFetchAsksForJsonAndReadsTheDocument) {
  DesktopRemoteConfigService service(UrlSource());
  FetchAndWait(service);
  EXPECT_EQ(service.GetLastFetchStatus(), LastFetchStatus::Success);
  EXPECT_TRUE(server.Faults().empty()) << server.Faults().front();
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(service.GetValue("motd").source, RemoteValueSource::Static);  // not yet activated
  EXPECT_EQ(Activated(service, "motd"), "hello");
  // Values other than strings come back as their JSON text, so the array keeps its brackets and
  // quotes.
  EXPECT_EQ(service.GetValue("n").text, "3");
  EXPECT_EQ(service.GetValue("list").text, R"(["a"])");
  EXPECT_EQ(service.GetValue("motd").source, RemoteValueSource::Remote);
}

TEST_F(DesktopRemoteConfigTest, WithinTwelveHoursFetchesAnswerFromTheCache) {
  {
    // This service ends with the block; only the cache file carries its document over to the next
    // one.
    DesktopRemoteConfigService service(UrlSource());
    FetchAndWait(service);
  }
  // The server now has a different document, so reading "hello" below proves that it was not
  // asked.
  server.SetRoute(DocumentRoute(fakes::ReplyKind::Json, R"({"motd": "newer"})"));
  // 43140 s, one minute short of the 43200 s that the fetch helper allows.
  engine::Clock::Advance(11h + 59min);
  DesktopRemoteConfigService restarted(UrlSource());
  FetchAndWait(restarted);
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(Activated(restarted, "motd"), "hello");

  // The age is now exactly 43200 s, which already counts as expired.
  engine::Clock::Advance(1min);
  FetchAndWait(restarted);
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(Activated(restarted, "motd"), "newer");
}

TEST_F(DesktopRemoteConfigTest, ABadAnswerFailsTheFetchAndKeepsWhatWasActive) {
  struct Case {
    const char* name;
    fakes::WebRoute route;
  };
  const Case cases[] = {
      {"server error", DocumentRoute(fakes::ReplyKind::ServerError, R"({"motd": "x"})")},
      {"not JSON", DocumentRoute(fakes::ReplyKind::BadJson, "")},
      {"not an object", DocumentRoute(fakes::ReplyKind::Json, R"(["motd"])")},
      {"too large", DocumentRoute(fakes::ReplyKind::Json, R"({"motd": ")" + std::string(DesktopRemoteConfigService::kMaxDocumentBytes, 'x') + "\"}")},
      {"too late", DocumentRoute(fakes::ReplyKind::Late, R"({"motd": "x"})", 2500ms)},
      // 600 KB, inside the cap: refused before it is parsed or printed.
      {"too deep", DocumentRoute(fakes::ReplyKind::Json, R"({"motd": "x", "deep": )" + Deep(100'000) + "}")},
  };
  for (const Case& c : cases) {
    DesktopRemoteConfigService service(UrlSource());
    // Each case begins with a good fetch, so there is an active value that the bad answer could
    // damage.
    FetchAndWait(service);
    ASSERT_EQ(Activated(service, "motd"), "hello");
    // With the cache in place the next fetch would not reach the server at all. Its absence
    // afterwards also shows that the bad answer was not stored.
    std::filesystem::remove(folder / "cache.json");
    server.SetRoute(c.route);
    // One second is allowed for the request, so the reply delayed by 2500 ms comes too late.
    service.SetConfigSettings({1000ms, 0ms});
    FetchAndWait(service);
    EXPECT_EQ(service.GetLastFetchStatus(), LastFetchStatus::Failure) << c.name;
    EXPECT_EQ(Activated(service, "motd"), "hello") << c.name;
    EXPECT_FALSE(std::filesystem::exists(folder / "cache.json")) << c.name;
    // The next case needs a good first fetch again.
    server.SetRoute(DocumentRoute(fakes::ReplyKind::Json, R"({"motd": "hello"})"));
  }
}

TEST_F(DesktopRemoteConfigTest, AValueKeepsItsMembersInTheDocumentsOrderFromTheServerTheCacheAndAFile) {
  // The members stand as z, m, a, which sorting by name would turn round, and the null must
  // survive as well.
  const std::string awards = R"({"p1":{"z":{"amount":1},"m":null,"a":{"amount":2}}})";
  server.SetRoute(DocumentRoute(fakes::ReplyKind::Json, R"({"user_support_awards": )" + awards + "}"));
  {
    DesktopRemoteConfigService fetched(UrlSource());
    FetchAndWait(fetched);
    EXPECT_EQ(Activated(fetched, "user_support_awards"), awards);
  }
  // A new service on the same cache file, so the order has to outlast being written to disk and
  // read back.
  DesktopRemoteConfigService cached(UrlSource());
  FetchAndWait(cached);
  EXPECT_EQ(server.Requests().size(), 1u) << "answered from the cache";
  EXPECT_EQ(Activated(cached, "user_support_awards"), awards);

  // The temporary stream closes at the end of the statement, so the file is complete before the
  // service reads it.
  std::ofstream(folder / "remote.json") << R"({"user_support_awards": )" << awards << "}";
  DesktopRemoteConfigService file({folder / "remote.json", {}, {}});
  FetchAndWait(file);
  EXPECT_EQ(Activated(file, "user_support_awards"), awards);
}

TEST_F(DesktopRemoteConfigTest, AFileNestedTooDeepIsAFailedFetch) {
  std::ofstream(folder / "remote.json") << R"({"motd": "x", "deep": )" << Deep(100'000) << "}";
  DesktopRemoteConfigService service({folder / "remote.json", {}, {}});
  FetchAndWait(service);
  EXPECT_EQ(service.GetLastFetchStatus(), LastFetchStatus::Failure);
  // Nothing was active before, so after the failed fetch the key reads as empty text.
  EXPECT_EQ(Activated(service, "motd"), "");
}

TEST_F(DesktopRemoteConfigTest, PlainHttpGoesOnlyToLoopback) {
  DesktopRemoteConfigService service({{}, "http://remote.example/remote_config/Poker.json", folder / "cache.json"});
  FetchAndWait(service);
  EXPECT_EQ(service.GetLastFetchStatus(), LastFetchStatus::Failure);
}

TEST_F(DesktopRemoteConfigTest, AFileIsReadAtEveryFetch) {
  const auto file = folder / "remote.json";
  DesktopRemoteConfigService service({file, {}, {}});
  FetchAndWait(service);
  // A missing file fails this fetch only; the same service picks the file up once it exists.
  EXPECT_EQ(service.GetLastFetchStatus(), LastFetchStatus::Failure);  // no file yet

  std::ofstream(file) << R"({"motd": "one"})";
  FetchAndWait(service);
  EXPECT_EQ(Activated(service, "motd"), "one");
  std::ofstream(file) << R"({"motd": "two"})";
  FetchAndWait(service);
  EXPECT_EQ(Activated(service, "motd"), "two");

  std::ofstream(file) << "{broken";
  FetchAndWait(service);
  EXPECT_EQ(service.GetLastFetchStatus(), LastFetchStatus::Failure);
  // The broken file does not displace the value read before it.
  EXPECT_EQ(Activated(service, "motd"), "two");
}

TEST_F(DesktopRemoteConfigTest, AFileBeyondTheDocumentCapIsAFailedFetch) {
  const auto file = folder / "remote.json";
  // The first text has 16 bytes, so with this padding the file is 4 bytes under the cap. The
  // second has 15 and gets 100 more, which puts it 95 bytes over. Trailing spaces are valid JSON,
  // so size alone decides.
  const std::string padding(DesktopRemoteConfigService::kMaxDocumentBytes - 20, ' ');
  std::ofstream(file) << R"({"motd": "fits"})" << padding;
  DesktopRemoteConfigService service({file, {}, {}});
  FetchAndWait(service);
  EXPECT_EQ(Activated(service, "motd"), "fits");

  std::ofstream(file) << R"({"motd": "big"})" << padding << std::string(100, ' ');
  engine::LogCapture log;
  FetchAndWait(service);
  EXPECT_EQ(service.GetLastFetchStatus(), LastFetchStatus::Failure);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is larger than 1 MiB"));

  // This device never ends and reports no useful size, so the read has to stop by counting the
  // bytes it takes in.
  DesktopRemoteConfigService endless({"/dev/zero", {}, {}});
  FetchAndWait(endless);
  EXPECT_EQ(endless.GetLastFetchStatus(), LastFetchStatus::Failure);
}

TEST_F(DesktopRemoteConfigTest, TheRunsOwnValuesLieOverTheDocument) {
  std::ofstream(folder / "remote.json") << R"({"motd": "one", "n": 1})";
  DesktopRemoteConfigService service({folder / "remote.json", {}, {}});
  // Set before the fetch, the run's value must still win once the document arrives, while the
  // other key comes from the document.
  service.SetRunValue("motd", "script");
  FetchAndWait(service);
  EXPECT_EQ(Activated(service, "motd"), "script");
  EXPECT_EQ(service.GetValue("n").text, "1");
}

}  // namespace
}  // namespace platform
