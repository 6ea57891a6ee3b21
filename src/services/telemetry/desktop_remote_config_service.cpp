/*
 * Fetches the remote-configuration document from a local file, from a cache file or from a server,
 * and reports the outcome to the base class. A source without an address reads its file; otherwise
 * a fresh cache entry answers at once, and failing that a request starts which a routine steps
 * frame by frame. The returned task completes on failure too, so callers learn the result from the
 * fetch status. Documents from all three places go through the same parser.
 */
#include "services/telemetry/desktop_remote_config_service.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/file_read.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "services/web/web_transport.h"
#include "engine/json_text.h"

namespace platform {
namespace {

// Whole seconds by the engine's clock, so cache ages follow it when it is fixed or advanced.
std::int64_t SecondsNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
}

// The cache holds one document and its address and time.
constexpr std::size_t kMaxCacheBytes = 2 * DesktopRemoteConfigService::kMaxDocumentBytes;

// Moves the transport's requests on once a frame until none is left.
engine::Routine StepUntilIdle(std::shared_ptr<WebTransport> transport) {
  while (transport->InFlight() > 0) {
    transport->Step();
    // The step may have finished the last request; leaving now saves a frame of waiting.
    if (transport->InFlight() == 0) break;
    co_await engine::NextFrame();
  }
}

}  // namespace

DesktopRemoteConfigService::DesktopRemoteConfigService(RemoteConfigSource source) : source_(std::move(source)) {}

DesktopRemoteConfigService::~DesktopRemoteConfigService() = default;

engine::Task<void> DesktopRemoteConfigService::Fetch(std::chrono::seconds cacheExpiration) {
  FetchStarted();
  if (source_.url.empty()) {
    FetchFile();
    return engine::Task<void>::CompletedTask();
  }
  if (AnswerFromCache(cacheExpiration)) return engine::Task<void>::CompletedTask();
  engine::TaskCompletionSource<void> done;
  FetchUrl(done);
  return done.GetTask();
}

void DesktopRemoteConfigService::FetchFile() {
  // A file over the limit fails the read, so the parser never sees a cut-off document.
  const engine::FileRead read = engine::ReadFileUpTo(source_.file, kMaxDocumentBytes);
  auto document = read.Ok() ? ParseRemoteDocument(read.bytes) : std::nullopt;
  if (!document) {
    const std::string why = read.Ok() ? "is not a JSON object" : "is " + read.Why(kMaxDocumentBytes);
    engine::Log::Warning("Remote configuration: " + source_.file.string() + " " + why);
    FetchFailed();
    return;
  }
  FetchSucceeded(std::move(*document));
}

// Returns true only after it has reported success itself; on false nothing has been reported and
// the caller must go on to the server.
bool DesktopRemoteConfigService::AnswerFromCache(std::chrono::seconds cacheExpiration) {
  if (source_.cacheFile.empty()) return false;
  const engine::FileRead read = engine::ReadFileUpTo(source_.cacheFile, kMaxCacheBytes);
  if (!read.Ok()) return false;
  // Ordered: the document's members keep the server's order through the cache.
  const nlohmann::ordered_json cache = engine::JsonText::TryParseOrdered(read.bytes);
  // The address must match, so a changed source does not get the old one's document. Each key is
  // tested before it is indexed, because indexing a constant JSON object with an absent key is
  // undefined.
  if (!cache.is_object() || cache.value("url", "") != source_.url || !cache.contains("fetchedAt") ||
      !cache["fetchedAt"].is_number_integer() || !cache.contains("document") || !cache["document"].is_object())
    return false;
  const std::int64_t age = SecondsNow() - cache["fetchedAt"].get<std::int64_t>();
  // With an expiration of 12 hours, 43200 s, an age of 43199 s still answers and 43200 s does not.
  // A negative age means the clock was set back, and the entry is not used.
  if (age < 0 || age >= cacheExpiration.count()) return false;
  auto document = ParseRemoteDocument(cache["document"].dump());
  if (!document) return false;
  FetchSucceeded(std::move(*document));
  return true;
}

void DesktopRemoteConfigService::FetchUrl(engine::TaskCompletionSource<void> done) {
  if (!transport_) transport_ = std::make_shared<WebTransport>();
  WebTransport::Request request;
  request.url = source_.url;
  request.headers = {"Accept: application/json"};
  const auto timeout = std::chrono::duration_cast<std::chrono::seconds>(Settings().fetchTimeout).count();
  // The cast cuts off fractions: 2500 ms becomes 2 s, and 400 ms becomes 0, which is raised to 1
  // s.
  request.timeoutSeconds = timeout > 0 ? static_cast<long>(timeout) : 1L;
  request.maxBodyBytes = kMaxDocumentBytes;
  // The transport lives as long as its stepping routine; the service may go first.
  transport_->Start(std::move(request), [this, alive = std::weak_ptr<int>(lifetime_), done](WebTransport::Reply reply) mutable {
    // With the service gone, nothing may be reached through this. The task is still completed, so
    // whoever waits on it is not left hanging.
    if (alive.expired()) {
      done.SetResult();
      return;
    }
    std::optional<std::map<std::string, std::string>> document;
    if (reply.ok && reply.status >= 200 && reply.status < 300) document = ParseRemoteDocument(reply.body);
    if (document) {
      // Only a body that has just parsed is stored, so a bad answer cannot reach the cache, and
      // parsing it again there meets text already accepted.
      StoreInCache(reply.body);
      FetchSucceeded(std::move(*document));
    } else {
      engine::Log::Warning("Remote configuration: no document from the server (" +
                           (reply.ok ? "status " + std::to_string(reply.status) + " or not a JSON object" : reply.error) + ")");
      FetchFailed();
    }
    // Completed last, on success and failure alike, so a waiter finds the fetch status already
    // set.
    done.SetResult();
  });
  // The routine gets its own share of the transport, which keeps the request going even if the
  // service is destroyed meanwhile.
  engine::Engine::Instance().StartRoutine(StepUntilIdle(transport_), "remote_config_fetch");
}

void DesktopRemoteConfigService::StoreInCache(const std::string& body) const {
  if (source_.cacheFile.empty()) return;
  // The document is stored as an object, not as quoted text, since the reading side accepts
  // nothing else.
  const nlohmann::ordered_json cache = {{"url", source_.url},
                                        {"fetchedAt", SecondsNow()},
                                        {"document", engine::JsonText::ParseOrdered(body)}};
  std::string error;
  // A failed write costs only the cache: the fetch still succeeds and a later one asks the server
  // again.
  if (!engine::WriteFileAtomically(source_.cacheFile, cache.dump(), error))
    engine::Log::Warning("Remote configuration: cache not written: " + error);
}

}  // namespace platform
