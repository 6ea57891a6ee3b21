#include "services/web/network_request.h"

#include <mutex>

#include <curl/curl.h>

#include "engine/task.h"
#include "shell/log_manager.h"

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

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

std::string Escape(CURL* curl, const std::string& text) {
  char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string result(escaped);
  curl_free(escaped);
  return result;
}

// Worker thread.
std::string Post(const std::string& url, const std::string& body) {
  InitCurlOnce();
  CURL* curl = curl_easy_init();
  if (!curl) return NetworkRequest::FailedReply;
  std::string reply;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, NetworkRequest::TimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (result != CURLE_OK || status < 200 || status >= 300) return NetworkRequest::FailedReply;
  return reply;
}

}  // namespace

std::string NetworkRequest::EncodeForm(const FormFields& fields) {
  InitCurlOnce();
  CURL* curl = curl_easy_init();
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += Escape(curl, name) + '=' + Escape(curl, value);
  }
  if (curl) curl_easy_cleanup(curl);
  return body;
}

void NetworkRequest::SendPostRequest(const std::string& url, const FormFields& fields, TextCallback callback) {
  const std::string body = EncodeForm(fields);
  engine::Task<std::string>::Run([url, body] { return Post(url, body); })
      .ContinueWith([callback = std::move(callback)](const engine::Task<std::string>& task) {
        std::string reply = task.IsFaulted() ? std::string(FailedReply) : task.Result();
        if (callback) callback(reply);
      });
}
