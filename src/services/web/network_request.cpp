/*
 * Sends HTTP requests through the newest live component and hands each outcome to its callback.
 * The static senders build a request and pass it to Instance, whose transport is stepped by
 * Update. Plain text requests share one path, Text, which caps the body and turns a failure into
 * FAIL; the GET that reports a reason and the picture downloads call Send themselves. Awake and
 * OnDestroy maintain live_, the list Instance reads.
 */
#include "services/web/network_request.h"

#include <cstdint>
#include <mutex>
#include <span>

#include <curl/curl.h>

#include "engine/image_codec.h"
#include "engine/scene_object.h"
#include "shell/log_manager.h"

namespace {

NetworkRequest::TextureDownloader& Downloader() {
  // Empty until SetTextureDownloader fills it, and empty means that pictures come over the
  // network.
  static NetworkRequest::TextureDownloader downloader;
  return downloader;
}

std::string Escape(const std::string& text) {
  // The result is allocated by curl, so it is copied and then released with curl_free. A failed
  // call gives an empty text.
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string result(escaped);
  curl_free(escaped);
  return result;
}

WebTransport::Request Post(const std::string& url, std::string body, const std::string& contentType, long timeout) {
  return {WebTransport::Method::Post, url, std::move(body), {"Content-Type: " + contentType}, timeout};
}

}  // namespace

NetworkRequest& NetworkRequest::Build(engine::SceneObject& object) { return object.AddComponent<NetworkRequest>(); }

void NetworkRequest::Awake() {
  transport_ = std::make_unique<WebTransport>();
  live_.push_back(this);
}

void NetworkRequest::Update() {
  if (transport_) transport_->Step();
}

void NetworkRequest::OnDestroy() {
  // Removal is by value, so components may go in any order, and the last one left in the list is
  // the new Instance.
  std::erase(live_, this);
  transport_.reset();
}

void NetworkRequest::ResetForTests() {
  SetTextureDownloader({});
  // This only forgets the pointers and destroys no component; an OnDestroy that comes later finds
  // nothing to erase.
  live_.clear();
}

void NetworkRequest::Send(WebTransport::Request request, std::function<void(WebTransport::Reply)> completion) {
  transport_->Start(std::move(request), std::move(completion));
}

void NetworkRequest::Text(WebTransport::Request request, TextCallback callback) {
  if (!Instance()) return;
  request.maxBodyBytes = MaxTextReplyBytes;
  Instance()->Send(std::move(request), [callback = std::move(callback)](WebTransport::Reply reply) {
    // A successful reply with an empty body arrives as an empty text, not as FAIL.
    if (callback) callback(reply.ok ? reply.body : std::string(FailedReply));
  });
}

std::string NetworkRequest::EncodeForm(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // No separator goes before the first field: platform "android" and price "1,234.50" become
    // platform=android&price=1%2C234.50.
    if (!body.empty()) body += '&';
    body += Escape(name) + '=' + Escape(value);
  }
  return body;
}

void NetworkRequest::SendPostRequest(const std::string& url, const APIRequest& request, TextCallback callback) {
  if (request.SendAsForm()) return SendPostRequest(url, request.ToForm(), std::move(callback));
  Text(Post(url, request.SerializeToJSON(), "application/json", TimeoutSeconds), std::move(callback));
}

void NetworkRequest::SendPostRequest(const std::string& url, const FormFields& fields, TextCallback callback) {
  Text(Post(url, EncodeForm(fields), "application/x-www-form-urlencoded", TimeoutSeconds), std::move(callback));
}

void NetworkRequest::SendPostRequest(const std::string& url, const std::string& json, TextCallback callback) {
  Text(Post(url, json, "application/json", 0), std::move(callback));
}

void NetworkRequest::SendGetRequest(const std::string& url, TextCallback callback) {
  Text({WebTransport::Method::Get, url, {}, {"Content-Type: application/json"}, TimeoutSeconds}, std::move(callback));
}

void NetworkRequest::SendGetRequest(const std::string& url, BodyOrErrorCallback callback) {
  if (!Instance()) return;
  WebTransport::Request get{WebTransport::Method::Get, url, {}, {"Content-Type: application/json"}, TimeoutSeconds};
  get.maxBodyBytes = MaxTextReplyBytes;
  Instance()->Send(std::move(get), [callback = std::move(callback)](WebTransport::Reply reply) {
    if (!callback) return;
    if (reply.ok) return callback(reply.body, {});
    // A failure without a message still reports FAIL, so a non-empty error marks failure; on
    // success the error is empty.
    callback(std::nullopt, reply.error.empty() ? std::string(FailedReply) : reply.error);
  });
}

void NetworkRequest::SendGetRequest(const std::string& url, const std::string& authorization, TextCallback callback) {
  Text({WebTransport::Method::Get, url, {}, {"Content-Type: application/json", "Authorization: " + authorization},
        TimeoutSeconds},
       std::move(callback));
}

void NetworkRequest::SendGetTextureRequest(const std::string& url, TextureCallback callback) {
  // Without a callback no picture is fetched, whereas a text request is still sent.
  if (!callback) return;
  // Tested before Instance, so a replacement downloader works without a live component.
  if (Downloader()) return Downloader()(url, std::move(callback));
  if (!Instance()) return;
  Instance()->Send({WebTransport::Method::Get, url, {}, {}, TextureTimeoutSeconds},
                  [callback = std::move(callback)](WebTransport::Reply reply) {
                    if (!reply.ok) {
                      LogManager::Log("UWR ERROR " + reply.error);
                      return callback(nullptr);
                    }
                    // The span only views the bytes that reply owns, so decoding has to finish
                    // inside this handler.
                    const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply.body.data());
                    callback(engine::ImageCodec::Decode(std::span(bytes, reply.body.size())));
                  });
}

void NetworkRequest::SendGetTextureRequestWithCallbackIndex(const std::string& url, int index,
                                                            IndexedTextureCallback callback) {
  if (!callback) return;
  // A downloader knows nothing of indexes, so the wrapper carries the index and returns it with
  // the picture. Callers can then match pictures that finish out of order.
  if (Downloader()) return Downloader()(url, [index, callback = std::move(callback)](auto texture) { callback(texture, index); });
  if (!Instance()) return;
  Instance()->Send({WebTransport::Method::Get, url, {}, {}, TextureTimeoutSeconds},
                  [index, callback = std::move(callback)](WebTransport::Reply reply) {
                    if (!reply.ok) return callback(nullptr, index);
                    const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply.body.data());
                    callback(engine::ImageCodec::Decode(std::span(bytes, reply.body.size())), index);
                  });
}

void NetworkRequest::SetTextureDownloader(TextureDownloader downloader) { Downloader() = std::move(downloader); }
