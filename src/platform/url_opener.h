#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Opens a web address in the browser or store app, a "mailto:" or "sms:" link in its composer, or
// the messaging app's "whatsapp://" send link. Only those schemes, without white space or control
// characters, pass; anything else is refused before the platform sees it. Main thread only.
class UrlOpener {
public:
  using UnopenedHandler = std::function<void(const std::string& url)>;

  virtual ~UrlOpener() = default;

  // False when the address is refused or the platform could not start opening it. An address
  // that nothing on the device opens goes to the unopened handler, at once or (when the platform
  // finds out later) in a later frame.
  bool Open(const std::string& url);
  // Every allowed address handed to the platform, oldest first.
  const std::vector<std::string>& Handed() const { return handed_; }
  static bool IsAllowed(const std::string& url);
  // An allowed https address: a web page, never a mail link.
  static bool IsWebAddress(const std::string& url);

  // The opener in use; a RecordingUrlOpener until one is installed.
  static UrlOpener& Current();
  static void Install(std::shared_ptr<UrlOpener> opener);
  // Told of each address that nothing opened, so the player can be shown it; none by default.
  static void SetUnopenedHandler(UnopenedHandler handler);
  static void ResetForTests();

protected:
  // Called only with an allowed address; false when the platform cannot take it.
  virtual bool OpenAllowed(const std::string& url) = 0;
  // Main thread.
  static void ReportUnopened(const std::string& url);

private:
  std::vector<std::string> handed_;
};

// Keeps the addresses it was asked to open.
class RecordingUrlOpener : public UrlOpener {
public:
  std::vector<std::string> opened;

protected:
  bool OpenAllowed(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

// The desktop: hands the address as the one argument of a fixed opener program, started directly
// (no shell), without waiting for it. A program that cannot start, or that ends with a failure
// (the desktop's opener says so when no program takes the link), leaves the link unopened.
class DesktopUrlOpener : public UrlOpener {
public:
  explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

protected:
  bool OpenAllowed(const std::string& url) override;

private:
  std::string program_;
};

}  // namespace platform
