/*
 * Checks addresses against a short list of schemes and hands the allowed ones to the installed
 * opener. Open refuses, records, then calls the subclass's OpenAllowed; a failure there is
 * reported to the unopened handler at once. The desktop opener starts a program, and a background
 * thread waits for its end and sends a late failure through the main thread dispatcher to the same
 * handler. The installed opener and the handler are shared by the whole process.
 */
#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/log.h"
#include "engine/main_thread_dispatcher.h"

// POSIX leaves this declaration to the program; it passes our own environment on to the child.
extern char** environ;

namespace platform {
namespace {

std::shared_ptr<UrlOpener>& Installed() {
  static std::shared_ptr<UrlOpener> opener = std::make_shared<RecordingUrlOpener>();
  return opener;
}

UrlOpener::UnopenedHandler& Unopened() {
  static UrlOpener::UnopenedHandler handler;
  return handler;
}

// Web pages, the mail and text-message composers and the messaging app's send link; no other
// program may be reached through an address.
constexpr std::string_view kSchemes[] = {"https://", "mailto:", "sms:", "whatsapp://"};

bool StartsWithScheme(const std::string& url, std::string_view scheme) {
  // A scheme with nothing after it is refused: "mailto:" has 7 characters, no more than the scheme
  // itself. Case is ignored in the address only, so entries in kSchemes must be lower case.
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

}  // namespace

bool UrlOpener::IsWebAddress(const std::string& url) { return StartsWithScheme(url, kSchemes[0]) && IsAllowed(url); }

bool UrlOpener::IsAllowed(const std::string& url) {
  bool known = false;
  for (const std::string_view scheme : kSchemes) known = known || StartsWithScheme(url, scheme);
  if (!known) return false;
  for (const char c : url) {
    // Compared as unsigned, since bytes from 0x80 up could be negative as plain char and would
    // then be refused as control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  return true;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    engine::Log::Error("Refused to open an address that is not https, mailto, sms or whatsapp");
    return false;
  }
  // Recorded before the attempt, so Handed also lists addresses that then failed to open.
  handed_.push_back(url);
  if (OpenAllowed(url)) return true;
  ReportUnopened(url);
  return false;
}

void UrlOpener::SetUnopenedHandler(UnopenedHandler handler) { Unopened() = std::move(handler); }

void UrlOpener::ReportUnopened(const std::string& url) {
  if (Unopened()) Unopened()(url);
}

UrlOpener& UrlOpener::Current() { return *Installed(); }

void UrlOpener::Install(std::shared_ptr<UrlOpener> opener) {
  // Null puts a fresh recording opener in place, so Current never dereferences null.
  Installed() = opener ? std::move(opener) : std::make_shared<RecordingUrlOpener>();
}

void UrlOpener::ResetForTests() {
  Installed() = std::make_shared<RecordingUrlOpener>();
  Unopened() = nullptr;
}

bool DesktopUrlOpener::OpenAllowed(const std::string& url) {
  std::string program = program_;
  // argv wants writable char pointers, hence the local copies.
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // Looks the program up in PATH and returns an error number, not -1 with errno.
  const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) {
    engine::Log::Error("Could not start " + program_ + " to open an address");
    return false;
  }
  // Reaped in the background, so the caller never waits for the browser; its failure comes
  // back to the main thread.
  std::thread([child, url, program = program_] {
    int status = 0;
    const bool reaped = waitpid(child, &status, 0) == child;
    if (reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    // Status has a meaning only if waitpid returned our child; a program ending with code 3 gives
    // "exit 3", one killed by signal 9 gives "signal 9".
    const std::string ending = !reaped              ? "lost"
                               : WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                                                   : "signal " + std::to_string(WTERMSIG(status));
    // The handler belongs to the main thread, so the report waits in the dispatcher's queue.
    engine::MainThreadDispatcher::Instance().Enqueue([url, program, ending] {
      engine::Log::Error(program + " opened nothing for an address (" + ending + ")");
      ReportUnopened(url);
    });
  }).detach();
  return true;
}

}  // namespace platform
