#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/sprite.h"
#include "services/web/api_request.h"
#include "services/web/web_transport.h"

namespace engine {
class SceneObject;
}

// The one way the app calls its web service and downloads pictures. The component steps its
// requests each frame and calls back on the main thread, in completion order, with the reply body
// or "FAIL" (no connection, time-out, an HTTP error status). Without an instance nothing is sent
// and no callback ever runs. No queue, no retry, no cancellation; requests and replies are never
// logged here.
class NetworkRequest : public engine::Component {
public:
  using FormFields = APIRequest::FormFields;
  using TextCallback = std::function<void(const std::string& reply)>;
  static constexpr const char* FailedReply = "FAIL";
  static constexpr long TimeoutSeconds = 5;
  // A longer text reply is a failed request ("FAIL"): no reply of the service comes near it.
  static constexpr std::size_t MaxTextReplyBytes = 1024 * 1024;
  static constexpr long TextureTimeoutSeconds = 20;

  // The newest live component; an older one takes over when it goes.
  static NetworkRequest* Instance() { return live_.empty() ? nullptr : live_.back(); }
  static NetworkRequest& Build(engine::SceneObject& object);

  // Form POST of the request's fields when it is sent as a form, else its JSON; 5 s.
  static void SendPostRequest(const std::string& url, const APIRequest& request, TextCallback callback);
  // Form POST of the fields in their order ("application/x-www-form-urlencoded"); 5 s.
  static void SendPostRequest(const std::string& url, const FormFields& fields, TextCallback callback);
  // JSON POST ("application/json"), without a time-out.
  static void SendPostRequest(const std::string& url, const std::string& json, TextCallback callback);
  static void SendGetRequest(const std::string& url, TextCallback callback);
  // A GET that tells why it failed: the body, or none and the request's error message.
  using BodyOrErrorCallback = std::function<void(const std::optional<std::string>& body, const std::string& error)>;
  static void SendGetRequest(const std::string& url, BodyOrErrorCallback callback);
  static void SendGetRequest(const std::string& url, const std::string& authorization, TextCallback callback);
  // The encoded body a form POST sends.
  static std::string EncodeForm(const FormFields& fields);

  using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;
  using IndexedTextureCallback = std::function<void(std::shared_ptr<engine::Texture>, int index)>;
  using TextureDownloader = std::function<void(const std::string& url, TextureCallback callback)>;
  // GETs and decodes a picture within 20 s; the callback gets none on any failure.
  static void SendGetTextureRequest(const std::string& url, TextureCallback callback);
  static void SendGetTextureRequestWithCallbackIndex(const std::string& url, int index, IndexedTextureCallback callback);
  // Tests replace the picture download.
  static void SetTextureDownloader(TextureDownloader downloader);

  // Requests started and not yet called back.
  int InFlight() const { return transport_ ? transport_->InFlight() : 0; }

  static void ResetForTests();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

private:
  void Send(WebTransport::Request request, std::function<void(WebTransport::Reply)> completion);
  static void Text(WebTransport::Request request, TextCallback callback);

  static inline std::vector<NetworkRequest*> live_;
  std::unique_ptr<WebTransport> transport_;
};
