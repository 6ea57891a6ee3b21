/*
 * Hands log entries to the registered sinks and, for levels other than Info, to standard error.
 * The static calls share one mutex-guarded state, and the lock is held only while that state is
 * read or changed. LogCapture is itself a sink: it registers on construction and removes itself by
 * id on destruction.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  // Reset leaves this alone, so ids keep rising and a late RemoveSink with an old id cannot hit a
  // newer sink.
  int nextId = 1;
  bool console = true;
};

// Built on first use, so logging also works from another file's static initialisers.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "log";
}

}  // namespace

void Log::Info(std::string message) { Write(LogLevel::Info, std::move(message)); }
void Log::Warning(std::string message) { Write(LogLevel::Warning, std::move(message)); }
void Log::Error(std::string message) { Write(LogLevel::Error, std::move(message)); }
void Log::Exception(std::string message) { Write(LogLevel::Exception, std::move(message)); }

void Log::Write(LogLevel level, std::string message) {
  const LogEntry entry{level, std::move(message)};
  std::vector<Sink> sinks;
  bool console = false;
  {
    // Sinks are copied here and run after unlocking: a sink that logs or calls AddSink would
    // otherwise lock this mutex a second time.
    std::lock_guard lock(State().mutex);
    for (const auto& [id, sink] : State().sinks) sinks.push_back(sink);
    console = State().console;
  }
  if (console && level != LogLevel::Info)
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
  for (const auto& sink : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  const int id = State().nextId++;
  State().sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const auto& s) { return s.first == id; }),
              sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().console = enabled;
}

void Log::Reset() {
  std::lock_guard lock(State().mutex);
  State().sinks.clear();
  State().console = true;
}

// The sink is registered last because sinkId_ is declared after mutex_ and entries_, which the
// callback needs already built.
LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](const LogEntry& entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
    return entry.level == level && entry.message.find(fragment) != std::string::npos;
  });
}

}  // namespace engine
