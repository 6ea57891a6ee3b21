#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/remote_config_service.h"

class WebTransport;

namespace platform {

// Where the desktop service finds the server's document: a JSON object of key to value.
struct RemoteConfigSource {
  // Read at every fetch when no url is set.
  std::filesystem::path file;
  // Fetched with GET when set (https, or http to loopback only).
  std::string url;
  // A good URL fetch with its time; within the cache expiration a fetch answers from it.
  std::filesystem::path cacheFile;
};

// The remote-configuration service on the desktop: a local file, or a document over HTTPS that
// is cached in the data folder. Requests are stepped each frame on the main thread.
class DesktopRemoteConfigService : public RemoteConfigServiceBase {
public:
  static constexpr std::size_t kMaxDocumentBytes = 1024 * 1024;

  explicit DesktopRemoteConfigService(RemoteConfigSource source);
  ~DesktopRemoteConfigService() override;

  engine::Task<void> Fetch(std::chrono::seconds cacheExpiration) override;

  const RemoteConfigSource& Source() const { return source_; }

private:
  void FetchFile();
  bool AnswerFromCache(std::chrono::seconds cacheExpiration);
  void FetchUrl(engine::TaskCompletionSource<void> done);
  void StoreInCache(const std::string& body) const;

  RemoteConfigSource source_;
  std::shared_ptr<WebTransport> transport_;
  // Lets a reply that outlives the service find it gone.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace platform
