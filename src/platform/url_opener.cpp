#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/log.h"

extern char** environ;

namespace platform {
namespace {

std::shared_ptr<UrlOpener>& Installed() {
  static std::shared_ptr<UrlOpener> opener = std::make_shared<RecordingUrlOpener>();
  return opener;
}

constexpr std::string_view kScheme = "https://";

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
  if (url.size() <= kScheme.size()) return false;
  for (std::size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  return true;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    engine::Log::Error("Refused to open a non-https address");
    return false;
  }
  return OpenAllowed(url);
}

UrlOpener& UrlOpener::Current() { return *Installed(); }

void UrlOpener::Install(std::shared_ptr<UrlOpener> opener) {
  Installed() = opener ? std::move(opener) : std::make_shared<RecordingUrlOpener>();
}

void UrlOpener::ResetForTests() { Installed() = std::make_shared<RecordingUrlOpener>(); }

bool DesktopUrlOpener::OpenAllowed(const std::string& url) {
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) {
    engine::Log::Error("Could not start " + program_ + " to open an address");
    return false;
  }
  // Reaped in the background, so the caller never waits for the browser.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace platform
