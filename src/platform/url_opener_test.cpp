#include "platform/url_opener.h"

#include <gtest/gtest.h>

#include "engine/log.h"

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

TEST(UrlOpenerTest, TheDesktopOpenerReportsAProgramThatCannotStart) {
  engine::Log::SetConsoleEnabled(false);
  DesktopUrlOpener opener("tresmonte-no-such-opener");
  EXPECT_FALSE(opener.Open("https://example.org"));
  engine::Log::SetConsoleEnabled(true);
}

}  // namespace
