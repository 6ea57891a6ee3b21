#include "services/web/network_request.h"

namespace {

NetworkRequest::TextureDownloader& Downloader() {
  static NetworkRequest::TextureDownloader downloader;
  return downloader;
}

}  // namespace

void NetworkRequest::SendGetTextureRequest(const std::string& url, TextureCallback callback) {
  if (!callback) return;
  if (!Downloader()) {
    callback(nullptr);
    return;
  }
  Downloader()(url, std::move(callback));
}

void NetworkRequest::SetTextureDownloader(TextureDownloader downloader) { Downloader() = std::move(downloader); }
