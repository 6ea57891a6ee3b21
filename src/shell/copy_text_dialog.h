#pragma once

#include <string>

#include "engine/event.h"
#include "platform/share_sheet.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// What the desktop could not hand on, shown for the player to copy and use themselves: a link
// nothing opened (a web page, a mail, a text message) or a text to share. Its COPY button puts
// the whole of it on the clipboard; a web address is copied as it is, a mail as its recipient,
// subject and message.
class CopyTextDialog : public MultiInstanceAllowedDialog {
public:
  // Scene data; any may be none.
  engine::Text* titleLabel = nullptr;
  engine::Text* messageLabel = nullptr;
  engine::Text* shownLabel = nullptr;
  engine::Button* copyButton = nullptr;
  engine::Text* copyLabel = nullptr;

  struct Content {
    std::string title;
    std::string message;
    std::string shown;   // a short form for the dialog
    std::string copied;  // the whole, for the clipboard
  };

  // Pushes the dialog for a link that nothing opened, once per link at a time (Stack).
  static void ForUnopenedLink(const std::string& url);
  // Pushes the dialog with a text the desktop has no share sheet for (Stack).
  static void ForShare(const std::string& subject, const std::string& text);
  static Content UnopenedLinkContent(const std::string& url);
  static Content ShareContent(const std::string& subject, const std::string& text);

  void OnCreated() override;
  void Show(Content content);
  // The copy button's press.
  void Copy();
  const Content& Shown() const { return content_; }

private:
  static void Push(Content content);
  Content content_;
  engine::Subscription copyClick_;
};

// The desktop's share sheet: keeps what it was asked to share and shows it to copy.
class CopyTextShareSheet : public platform::RecordingShareSheet {
public:
  void Share(const std::string& subject, const std::string& text) override {
    RecordingShareSheet::Share(subject, text);
    CopyTextDialog::ForShare(subject, text);
  }
};
