#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sprite.h"

// Web requests the rest of the app makes by address. Pictures come through the web component
// once one is installed; without it a picture request answers none at once, so its caller goes on.
class NetworkRequest {
public:
  using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;
  using TextureDownloader = std::function<void(const std::string& url, TextureCallback callback)>;

  // Calls back once, on the main thread, with the picture or with none.
  static void SendGetTextureRequest(const std::string& url, TextureCallback callback);
  static void SetTextureDownloader(TextureDownloader downloader);
  static void ResetForTests() { SetTextureDownloader({}); }
};
