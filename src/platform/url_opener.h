#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Opens a web address in the browser or store app, a "mailto:" or "sms:" link in its composer, or
// the messaging app's "whatsapp://" send link. Only those schemes, without white space or control
// characters, pass; anything else is refused before the platform sees it.
class UrlOpener {
public:
  virtual ~UrlOpener() = default;

  // False when the address is refused or the platform could not open it.
  bool Open(const std::string& url);
  static bool IsAllowed(const std::string& url);
  // An allowed https address: a web page, never a mail link.
  static bool IsWebAddress(const std::string& url);

  // The opener in use; a RecordingUrlOpener until one is installed.
  static UrlOpener& Current();
  static void Install(std::shared_ptr<UrlOpener> opener);
  static void ResetForTests();

protected:
  // Called only with an allowed address.
  virtual bool OpenAllowed(const std::string& url) = 0;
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

// The desktop: hands the address as one argument to a fixed opener program, started directly
// (no shell), and does not wait for it.
class DesktopUrlOpener : public UrlOpener {
public:
  explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

protected:
  bool OpenAllowed(const std::string& url) override;

private:
  std::string program_;
};

}  // namespace platform
