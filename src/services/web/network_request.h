#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/sprite.h"

// Web requests the rest of the app makes by address. Pictures come through the web component
// once one is installed; without it a picture request answers none at once, so its caller goes on.
class NetworkRequest {
public:
  using FormFields = std::vector<std::pair<std::string, std::string>>;
  using TextCallback = std::function<void(const std::string& reply)>;
  static constexpr const char* FailedReply = "FAIL";
  static constexpr long TimeoutSeconds = 5;

  // Posts the fields as a URL-encoded form, in their order, off the main thread. Calls back
  // once, on the main thread, with the reply body, or with "FAIL" when the request could not
  // be made, took more than 5 s or was answered with an HTTP error.
  static void SendPostRequest(const std::string& url, const FormFields& fields, TextCallback callback);
  // The encoded body SendPostRequest sends.
  static std::string EncodeForm(const FormFields& fields);

  using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;
  using TextureDownloader = std::function<void(const std::string& url, TextureCallback callback)>;

  // Calls back once, on the main thread, with the picture or with none.
  static void SendGetTextureRequest(const std::string& url, TextureCallback callback);
  static void SetTextureDownloader(TextureDownloader downloader);
  static void ResetForTests() { SetTextureDownloader({}); }
};
