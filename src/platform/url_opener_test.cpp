#include "platform/url_opener.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/main_thread_dispatcher.h"

namespace {

using platform::DesktopUrlOpener;
using platform::RecordingUrlOpener;

TEST(UrlOpenerTest, OnlyWebMailTextMessageAndMessagingAddressesWithoutSpacesReachThePlatform) {
  engine::Log::SetConsoleEnabled(false);
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.org/app?id=a.b", true}, {"HTTPS://example.org", true},
      {"http://example.org", false},            {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},           {"https://", false},
      {"https://example.org/a b", false},       {"https://example.org/\n--flag", false},
      {"-https://example.org", false},          {"", false},
      {"mailto:help@example.org?subject=A%20B", true}, {"MAILTO:help@example.org", true},
      {"mailto:", false},                       {"mailto:a@b?subject=x y", false},
      {"mailto:a@b?body=x\r\nBcc:c@d", false},  {"sms:?body=Hey%21%20Come", true},
      {"SMS:?body=a", true},                    {"sms:?body=a b", false},
      {"whatsapp://send?text=Hey%21", true},   {"whatsapp:send", false},
      {"tel:123", false},                       {"intent://scan#Intent;end", false},
  };
  RecordingUrlOpener opener;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    opener.opened.clear();
    EXPECT_EQ(opener.Open(c.url), c.allowed);
    EXPECT_EQ(opener.opened.size(), c.allowed ? 1u : 0u);
    // A web address is an allowed one that is no mail link.
    EXPECT_EQ(platform::UrlOpener::IsWebAddress(c.url), c.allowed && (c.url[0] == 'h' || c.url[0] == 'H'));
  }
  engine::Log::SetConsoleEnabled(true);
}

// The desktop's opener ends with a failure when no program takes the link; a missing opener
// fails at once. Either way the link goes to the handler that shows it to the player.
TEST(UrlOpenerTest, TheDesktopOpenerHandsOnEachLinkAndReportsTheOnesNothingOpened) {
  engine::Log::SetConsoleEnabled(false);
  const struct {
    const char* program;
    bool started, unopened;
  } cases[] = {{"true", true, false}, {"false", true, true}, {"tresmonte-no-such-opener", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    std::vector<std::string> unopened;
    platform::UrlOpener::SetUnopenedHandler([&unopened](const std::string& url) { unopened.push_back(url); });
    DesktopUrlOpener opener(c.program);
    EXPECT_EQ(opener.Open("https://example.org/page"), c.started);
    EXPECT_EQ(opener.Handed(), std::vector<std::string>{"https://example.org/page"});
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_EQ(opener.Handed().size(), 1u) << "a refused address is handed to no program";
    // The program's end is told on the main thread, in a later frame.
    for (int i = 0; i < 200 && unopened.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      engine::MainThreadDispatcher::Instance().RunPending();
    }
    EXPECT_EQ(unopened, c.unopened ? std::vector<std::string>{"https://example.org/page"} : std::vector<std::string>{});
  }
  platform::UrlOpener::ResetForTests();
  engine::Log::SetConsoleEnabled(true);
}

}  // namespace
