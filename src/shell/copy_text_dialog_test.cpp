/*
 * Checks the content builders of the copy dialog directly, comparing the title, the shown form and
 * the copied form. No dialog is pushed and no scene is needed, since the builders are static and
 * depend on their arguments alone.
 */
#include "shell/copy_text_dialog.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// What a desktop without a mail program, browser or messaging app shows, and what COPY takes.
TEST(CopyTextDialogTest, AnUnopenedLinkShowsWhatItWouldHaveSentOrOpened) {
  // The rows cover a mail with and without a recipient, a web page, and messages read from body
  // and from text. In the last row %25 becomes %, while the final %2 lacks a second digit and is
  // kept, giving 100%%2.
  const struct {
    std::string url;
    const char* title;
    std::string shown, copied;
  } cases[] = {
      {"mailto:support@example.org?subject=Rating%20Feedback&body=Line%20one%0AUser%20ID%3A%207", "NO MAIL PROGRAM",
       "To: support@example.org\nSubject: Rating Feedback",
       "To: support@example.org\nSubject: Rating Feedback\n\nLine one\nUser ID: 7"},
      {"mailto:?subject=Come%20play&body=Hey%21%20https%3A%2F%2Fget.example%2Fapp", "NO MAIL PROGRAM",
       "Subject: Come play", "Subject: Come play\n\nHey! https://get.example/app"},
      {"https://store.example/app?id=a.b", "NO BROWSER", "https://store.example/app?id=a.b",
       "https://store.example/app?id=a.b"},
      {"sms:?body=Hey%21%20Come%20play", "NO MESSAGING APP", "Hey! Come play", "Hey! Come play"},
      {"whatsapp://send?text=Hey%21%20%25", "NO MESSAGING APP", "Hey! %", "Hey! %"},
      // A broken escape stays as written.
      {"sms:?body=100%25%2", "NO MESSAGING APP", "100%%2", "100%%2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const CopyTextDialog::Content content = CopyTextDialog::UnopenedLinkContent(c.url);
    EXPECT_EQ(content.title, c.title);
    EXPECT_EQ(content.shown, c.shown);
    EXPECT_EQ(content.copied, c.copied);
  }
}

TEST(CopyTextDialogTest, ALongLinkShowsItsStartAndCopiesWhole) {
  const std::string page = "https://example.org/" + std::string(200, 'a');
  const CopyTextDialog::Content content = CopyTextDialog::UnopenedLinkContent(page);
  EXPECT_EQ(content.copied, page);
  // The page has 220 bytes; the shown form has 90 plus three dots, so 93.
  EXPECT_LT(content.shown.size(), 100u);
  EXPECT_EQ(content.shown.substr(content.shown.size() - 3), "...");
  // Never cut inside a character of several bytes.
  const std::string text = "sms:?body=" + std::string(89, 'a') + "%C3%A9";
  // The last character takes bytes 89 and 90, so a cut at 90 would split it and moves back to 89.
  EXPECT_EQ(CopyTextDialog::UnopenedLinkContent(text).shown, std::string(89, 'a') + "...");
}

TEST(CopyTextDialogTest, ATextToShareIsCopiedWithItsSubject) {
  const CopyTextDialog::Content content = CopyTextDialog::ShareContent("Poker!", "Come play https://get.example/p");
  EXPECT_EQ(content.title, "SHARE");
  EXPECT_EQ(content.shown, "Come play https://get.example/p");
  EXPECT_EQ(content.copied, "Poker!\nCome play https://get.example/p");
  // Without a subject there is no empty first line.
  EXPECT_EQ(CopyTextDialog::ShareContent("", "text").copied, "text");
}

}  // namespace
