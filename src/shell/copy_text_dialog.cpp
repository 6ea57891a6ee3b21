/*
 * Turns a link or a shared text into dialog content with two forms: a short one to show and a
 * whole one to copy. The content builders are pure functions of their text, so they work without a
 * dialog. Push hands their result to the dialog system, whose callback calls Show; Show keeps the
 * content for a later press of the copy button.
 */
#include "shell/copy_text_dialog.h"

#include <cctype>
#include <functional>
#include <string_view>

#include "engine/button.h"
#include "engine/clipboard.h"
#include "engine/text.h"
#include "shell/dialog_system.h"

namespace {

// A link may be long (a support mail carries its whole report): the dialog shows its start.
constexpr std::size_t kMaxShownCharacters = 90;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX escapes as their bytes; a broken escape stays as written.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Both digits must be present and valid. Decoded bytes are not scanned again, so %2541 becomes
    // %41 and not A.
    if (text[at] == '%' && at + 2 < text.size() && HexValue(text[at + 1]) >= 0 && HexValue(text[at + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[at + 1]) * 16 + HexValue(text[at + 2]));
      at += 2;
    } else {
      decoded += text[at];
    }
  }
  return decoded;
}

// The decoded value of one query field ("subject", "body", "text"), empty when absent.
std::string QueryField(std::string_view url, std::string_view name) {
  const std::size_t query = url.find('?');
  if (query == std::string_view::npos) return {};
  std::string_view rest = url.substr(query + 1);
  while (!rest.empty()) {
    // Fields are split before decoding, so an escaped & (%26) stays inside its value. For the last
    // field end is npos, and substr takes all that is left.
    const std::size_t end = rest.find('&');
    const std::string_view field = rest.substr(0, end);
    // The = must follow the name directly, so asking for text does not match textual=1. The first
    // match wins.
    if (field.size() > name.size() && field.substr(0, name.size()) == name && field[name.size()] == '=')
      return PercentDecoded(field.substr(name.size() + 1));
    if (end == std::string_view::npos) break;
    rest = rest.substr(end + 1);
  }
  return {};
}

// Just the url's letters are lowered, so the scheme must be passed in lower case.
bool HasScheme(std::string_view url, std::string_view scheme) {
  if (url.size() < scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

std::string Shortened(const std::string& text) {
  if (text.size() <= kMaxShownCharacters) return text;
  // The limit counts bytes. text[cut] is the first byte dropped; if it continues a character, the
  // cut moves back to that character's first byte, so the whole character goes.
  std::size_t cut = kMaxShownCharacters;
  // Not inside a character of several bytes.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "...";
}

}  // namespace

CopyTextDialog::Content CopyTextDialog::UnopenedLinkContent(const std::string& url) {
  if (HasScheme(url, "mailto:")) {
    // The 7 is the length of "mailto:". In "mailto:?subject=x" the ? is at 7, giving length 0 and
    // no recipient; without a ?, npos - 7 is still long enough to take the rest.
    const std::string recipient = PercentDecoded(std::string_view(url).substr(7, url.find('?') - 7));
    const std::string subject = QueryField(url, "subject");
    const std::string to = recipient.empty() ? "" : "To: " + recipient + "\n";
    return {"NO MAIL PROGRAM",
            "Nothing on this computer sends e-mail. Copy the message and send it from your own mail:",
            to + "Subject: " + Shortened(subject),
            to + "Subject: " + subject + "\n\n" + QueryField(url, "body")};
  }
  if (HasScheme(url, "https://"))
    return {"NO BROWSER", "Nothing on this computer opens web pages. Copy the address and open it in a browser:",
            Shortened(url), url};
  // An sms link carries its message in body, the other messaging links in text.
  const std::string message = QueryField(url, HasScheme(url, "sms:") ? "body" : "text");
  return {"NO MESSAGING APP", "Nothing on this computer sends this message. Copy it and send it yourself:",
          Shortened(message), message};
}

CopyTextDialog::Content CopyTextDialog::ShareContent(const std::string& subject, const std::string& text) {
  return {"SHARE", "This computer has no share menu. Copy the text and share it where you like:", Shortened(text),
          subject.empty() ? text : subject + "\n" + text};
}

void CopyTextDialog::ForUnopenedLink(const std::string& url) { Push(UnopenedLinkContent(url)); }

void CopyTextDialog::ForShare(const std::string& subject, const std::string& text) {
  Push(ShareContent(subject, text));
}

void CopyTextDialog::Push(Content content) {
  // The same text twice at once shows once.
  const auto hash = static_cast<std::int32_t>(std::hash<std::string>{}(content.copied));
  // The hash is taken from the copied text, so long links that look alike once shortened still
  // count as different. A hash of 0 is passed as 1.
  DialogSystem::Push<CopyTextDialog>(
      DialogSystem::OpenMethod::Stack, [content](CopyTextDialog& dialog) { dialog.Show(content); }, hash == 0 ? 1 : hash);
}

void CopyTextDialog::OnCreated() {
  Dialog::OnCreated();
  if (copyButton) copyClick_ = copyButton->onClick.Subscribe([this] { Copy(); });
}

// Setting the button's label here also undoes the COPIED that an earlier press left.
void CopyTextDialog::Show(Content content) {
  content_ = std::move(content);
  // Addresses and messages come from outside: shown as written, never as markup.
  for (engine::Text* label : {titleLabel, messageLabel, shownLabel})
    if (label) label->supportRichText = false;
  if (titleLabel) titleLabel->SetText(content_.title);
  if (messageLabel) messageLabel->SetText(content_.message);
  if (shownLabel) shownLabel->SetText(content_.shown);
  if (copyLabel) copyLabel->SetText("COPY");
}

// Takes the whole text from content_, not the shortened label.
void CopyTextDialog::Copy() {
  engine::Clipboard::SetText(content_.copied);
  if (copyLabel) copyLabel->SetText("COPIED");
}
