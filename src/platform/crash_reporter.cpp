/*
 * Holds the process-wide crash reporter and the desktop store of crash reports. On a fatal signal
 * the handler writes one text file into a folder fixed beforehand, then lets the process die of
 * that signal. A later run lists those files through StoredReports and removes them by id, which
 * is the file name. The writing and reading halves share the name pattern and the leading "time"
 * line, so a change to either format must be made on both sides.
 */
#include "platform/crash_reporter.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <ctime>
#include <sstream>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/file_read.h"
#include "engine/log.h"
#include "engine/parse_number.h"

namespace platform {
namespace {

std::shared_ptr<CrashReporter>& Installed() {
  static std::shared_ptr<CrashReporter> reporter = std::make_shared<RecordingCrashReporter>();
  return reporter;
}

// ---- the fatal-signal handler: nothing below may allocate, lock or format through stdio.

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr const char kReportPrefix[] = "crash_";
constexpr const char kReportSuffix[] = ".txt";

// A fixed buffer, because the handler cannot build a string; InstallFatalSignalHandler fills it in
// advance.
char gFolder[1024] = {};

// Copies text at position at and returns the position of the new terminator, so calls chain. Text
// that does not fit is cut, and the result stays terminated as long as at is below size on entry.
std::size_t Append(char* out, std::size_t at, std::size_t size, const char* text) {
  while (*text && at + 1 < size) out[at++] = *text++;
  out[at] = '\0';
  return at;
}

// Digits come out lowest first and are copied back in reverse: 407 is collected as 7, 0, 4 and
// written as 407. The do loop runs at least once, so zero yields "0". A 64-bit value has at most
// 20 digits, which fits the array.
std::size_t AppendNumber(char* out, std::size_t at, std::size_t size, unsigned long long value) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value && count < 24);
  while (count > 0 && at + 1 < size) out[at++] = digits[--count];
  out[at] = '\0';
  return at;
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
  }
}

// A single write may take only part of the text, so the rest is offered again. The first failure
// ends it and leaves the report short.
void WriteAll(int fd, const char* text, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, text, length);
    if (written <= 0) return;
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

void OnFatalSignal(int signal) {
  // Larger than gFolder by 176 bytes, enough for the longest file name, so the name is not cut.
  // With folder /tmp/r, time 1700000000 and process 42 the path is /tmp/r/crash_1700000000_42.txt.
  char path[1200];
  const unsigned long long now = static_cast<unsigned long long>(time(nullptr));
  std::size_t at = Append(path, 0, sizeof path, gFolder);
  at = Append(path, at, sizeof path, "/");
  at = Append(path, at, sizeof path, kReportPrefix);
  at = AppendNumber(path, at, sizeof path, now);
  at = Append(path, at, sizeof path, "_");
  at = AppendNumber(path, at, sizeof path, static_cast<unsigned long long>(getpid()));
  Append(path, at, sizeof path, kReportSuffix);
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) {
    char header[128];
    // StoredReports parses this first line, so it must remain "time " followed by plain seconds.
    std::size_t length = Append(header, 0, sizeof header, "time ");
    length = AppendNumber(header, length, sizeof header, now);
    length = Append(header, length, sizeof header, "\nFatal signal ");
    length = AppendNumber(header, length, sizeof header, static_cast<unsigned long long>(signal));
    length = Append(header, length, sizeof header, " (");
    length = Append(header, length, sizeof header, SignalName(signal));
    length = Append(header, length, sizeof header, ")\n");
    WriteAll(fd, header, length);
    void* frames[64];
    const int count = backtrace(frames, 64);
    // Writes straight to the descriptor; backtrace_symbols would allocate its result, which may
    // deadlock if the crash happened inside malloc.
    backtrace_symbols_fd(frames, count, fd);
    fsync(fd);
    close(fd);
  }
  // Die of the same signal, as without the handler.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  // The signal is blocked while its own handler runs, so this one stays pending and kills the
  // process when the handler returns.
  raise(signal);
}

bool IsReportName(const std::string& name) {
  // sizeof counts the terminator, so the suffix is 5 here and 4 characters in the comparison
  // below. "crash_1700000000_42.txt" passes, "crash_1.tmp" does not.
  return name.rfind(kReportPrefix, 0) == 0 && name.size() > sizeof kReportSuffix &&
         name.compare(name.size() - (sizeof kReportSuffix - 1), std::string::npos, kReportSuffix) == 0;
}

}  // namespace

// The reference lasts only while the reporter is installed or owned elsewhere, so don't keep it
// across Install or ResetForTests.
CrashReporter& CrashReporter::Current() { return *Installed(); }

void CrashReporter::Install(std::shared_ptr<CrashReporter> reporter) {
  // Null is replaced by a fresh recording reporter, because Current dereferences the pointer
  // unchecked.
  Installed() = reporter ? std::move(reporter) : std::make_shared<RecordingCrashReporter>();
}

void CrashReporter::ResetForTests() { Installed() = std::make_shared<RecordingCrashReporter>(); }

void RecordingCrashReporter::DeleteStoredReport(const std::string& id) {
  std::erase_if(storedReports, [&id](const StoredCrashReport& report) { return report.id == id; });
}

DesktopCrashReporter::DesktopCrashReporter(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::vector<StoredCrashReport> DesktopCrashReporter::StoredReports() {
  std::vector<StoredCrashReport> reports;
  std::error_code error;
  // With the error code passed in, a folder that is missing or cannot be opened gives an empty
  // range and so an empty list, not an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(error) || !IsReportName(name)) continue;
    const engine::FileRead read = engine::ReadFileUpTo(entry.path(), kMaxReportBytes);
    if (!read.Ok()) {
      // No handler writes that much: the file is not one of its reports.
      engine::Log::Error("Crash report " + name + " skipped: " + read.Why(kMaxReportBytes));
      continue;
    }
    std::istringstream file(read.bytes);
    std::string firstLine;
    std::getline(file, firstLine);
    std::stringstream rest;
    rest << file.rdbuf();
    // "time 1700000000" yields 1700000000. Without a readable number the report keeps the clock's
    // epoch as its time, so it normally sorts first. The first line is left out of the text either
    // way.
    const auto seconds = firstLine.rfind("time ", 0) == 0 ? engine::ParseNumber<std::int64_t>(firstLine.substr(5))
                                                          : std::nullopt;
    StoredCrashReport report{name, std::chrono::system_clock::time_point{}, rest.str()};
    if (seconds) report.time += std::chrono::seconds(*seconds);
    reports.push_back(std::move(report));
  }
  std::sort(reports.begin(), reports.end(), [](const StoredCrashReport& a, const StoredCrashReport& b) {
    // Names break ties between reports of the same second, since directory order is unspecified.
    return a.time != b.time ? a.time < b.time : a.id < b.id;
  });
  return reports;
}

void DesktopCrashReporter::DeleteStoredReport(const std::string& id) {
  // Only a report's own file name: an id never reaches outside the folder.
  if (!IsReportName(id) || id.find('/') != std::string::npos) return;
  std::error_code error;
  std::filesystem::remove(folder_ / id, error);
  // Removing a file that is already gone is not an error, so deleting the same id twice logs
  // nothing.
  if (error) engine::Log::Error("A crash report cannot be deleted: " + error.message());
}

void DesktopCrashReporter::InstallFatalSignalHandler(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::string text = folder.string();
  // A length equal to the buffer is refused too, as the terminator needs the last byte.
  if (text.size() >= sizeof gFolder) {
    engine::Log::Error("The crash report folder's path is too long; crashes are not recorded");
    return;
  }
  std::memcpy(gFolder, text.c_str(), text.size() + 1);
  // The first backtrace loads the unwinder; a handler must not be the one to do it.
  void* warmUp[1];
  backtrace(warmUp, 1);
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  // The default action is restored as the handler is entered, so a repeat of the same signal does
  // not run it again.
  action.sa_flags = SA_RESETHAND;
  for (const int signal : kFatalSignals) sigaction(signal, &action, nullptr);
}

}  // namespace platform
