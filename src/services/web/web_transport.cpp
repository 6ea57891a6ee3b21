/*
 * Runs HTTP requests on one libcurl multi handle without blocking. Start checks the address, then
 * either queues a ready failure in refused_ or builds a Transfer, which owns the memory curl
 * points into for that request. Step drives curl, has Finish turn each ended transfer into a
 * Reply, and runs the completions last, when both lists can be changed again. CancelAll empties
 * the same two lists early. The set of hosts with refused certificates is shared by the whole
 * process, so it has its own lock.
 */
#include "services/web/web_transport.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <set>

#include <curl/curl.h>

#include "engine/log.h"

namespace {

// Global set-up has to precede the handles; call_once lets several transports be constructed, even
// on different threads, with one initialisation.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Where a reply's body goes, and how long it may grow.
struct BodySink {
  std::string* body = nullptr;
  std::size_t limit = 0;
  bool overflowed = false;
};

// curl calls this for each piece of the body. A body of exactly the limit passes: with a limit of
// 10 and 6 bytes held, a piece of 4 is appended, while a piece of 5 sets overflowed and leaves the
// 6 as they are.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  auto* sink = static_cast<BodySink*>(target);
  if (sink->limit > 0 && sink->body->size() + size * count > sink->limit) {
    sink->overflowed = true;
    return 0;  // curl ends the transfer with a write error
  }
  sink->body->append(data, size * count);
  return size * count;
}

std::string HostOf(const std::string& url) {
  CURLU* handle = curl_url();
  std::string host;
  if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* part = nullptr;
    if (curl_url_get(handle, CURLUPART_HOST, &part, 0) == CURLUE_OK && part) {
      host = part;
      curl_free(part);
    }
  }
  curl_url_cleanup(handle);
  return host;
}

// Hosts whose certificate was refused this run: each is logged once, not at every retry.
struct RefusedHosts {
  std::mutex lock;
  std::set<std::string> hosts;
};

RefusedHosts& Refused() {
  static RefusedHosts refused;
  return refused;
}

void LogRefusedCertificate(const std::string& host, const std::string& detail) {
  RefusedHosts& refused = Refused();
  {
    const std::lock_guard<std::mutex> guard(refused.lock);
    // insert reports false for a host already in the set, which ends the call without a second log
    // line. The lock covers just the set, not the logging.
    if (!refused.hosts.insert(host).second) return;
  }
  engine::Log::Error("Refused the server certificate of " + host + ", nothing was sent: " + detail);
}

// The second code means the CA file itself could not be read, so a bad override file is logged the
// same way as a bad certificate.
bool IsCertificateRefusal(int curlCode) {
  return curlCode == CURLE_PEER_FAILED_VERIFICATION || curlCode == CURLE_SSL_CACERT_BADFILE;
}

}  // namespace

// curl holds raw pointers to the body, the sink, the error buffer and the struct itself, so a
// Transfer must keep its address until its handle leaves the multi handle. Holding it by
// unique_ptr ensures that when transfers_ grows.
struct WebTransport::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::string host;
  Reply reply;
  BodySink sink;
  Completion completion;
  char errorText[CURL_ERROR_SIZE] = {};
  // This body runs before the members are destroyed, so the buffers still exist while curl cleans
  // up.
  ~Transfer() {
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

WebTransport::WebTransport() {
  InitCurlOnce();
  multi_ = curl_multi_init();
}

// Handles leave the multi handle before they are cleaned up, and the multi handle goes last.
// Completions are not run here; CancelAll does that.
WebTransport::~WebTransport() {
  for (auto& transfer : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool WebTransport::IsAllowedUrl(const std::string& url) {
  if (url.rfind("https://", 0) == 0) return true;
  if (url.rfind("http://", 0) != 0) return false;
  const std::string host = HostOf(url);
  // curl returns an IPv6 host with its brackets, hence "[::1]".
  return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

std::string WebTransport::CaFileOverride() {
  const char* file = std::getenv("TRESMONTE_WEB_CA");
  return file ? file : "";
}

void WebTransport::Start(Request request, Completion completion) {
  if (!IsAllowedUrl(request.url)) {
    // Queued rather than called here, so a completion never runs inside Start.
    refused_.emplace_back(std::move(completion), Reply{false, 0, {}, "refused: not an https address"});
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  transfer->completion = std::move(completion);
  transfer->body = std::move(request.body);
  transfer->host = HostOf(request.url);
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https,http");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (const std::string ca = CaFileOverride(); !ca.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, ca.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, request.timeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
  transfer->sink = BodySink{&transfer->reply.body, request.maxBodyBytes};
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->sink);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (request.method != Method::Get) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    if (request.method == Method::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    // curl does not copy POSTFIELDS, which is why the body was moved into the Transfer; the
    // explicit size lets it contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->body.size()));
  }
  for (const std::string& header : request.headers) transfer->headers = curl_slist_append(transfer->headers, header.c_str());
  if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  transfers_.push_back(std::move(transfer));
}

void WebTransport::Finish(Transfer& transfer, int curlCode) {
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.reply.status);
  // Redirects are not followed, so a 302 counts as ok, while a 404 gives "HTTP error 404". Without
  // a response the status stays 0 and ok is false.
  transfer.reply.ok = curlCode == CURLE_OK && transfer.reply.status > 0 && transfer.reply.status < 400;
  if (curlCode != CURLE_OK) transfer.reply.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
  else if (transfer.reply.status >= 400) transfer.reply.error = "HTTP error " + std::to_string(transfer.reply.status);
  if (IsCertificateRefusal(curlCode))
    LogRefusedCertificate(transfer.host, transfer.errorText[0] ? transfer.errorText : transfer.reply.error);
  // Replaces curl's general write error with the real cause and drops the partial body.
  if (transfer.sink.overflowed) {
    transfer.reply.error = "reply larger than " + std::to_string(transfer.sink.limit) + " bytes";
    transfer.reply.body.clear();
  }
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
}

void WebTransport::Step() {
  // Completions may start new requests; take the finished ones out first.
  std::vector<std::pair<Completion, Reply>> done = std::move(refused_);
  // A moved-from vector has no guaranteed content; clearing it ensures that refusals queued by
  // completions below start from an empty list.
  refused_.clear();
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Copied now because the message is no longer valid once Finish removes the handle.
    const int code = message->data.result;
    Finish(*transfer, code);
    auto found = std::find_if(transfers_.begin(), transfers_.end(), [transfer](const auto& t) { return t.get() == transfer; });
    done.emplace_back(std::move(transfer->completion), std::move(transfer->reply));
    // Destroys the Transfer, so its completion and reply had to be moved out first.
    transfers_.erase(found);
  }
  for (auto& [completion, reply] : done)
    if (completion) completion(std::move(reply));
}

void WebTransport::CancelAll() {
  std::vector<std::pair<Completion, Reply>> ended = std::move(refused_);
  refused_.clear();
  // Taking the list away first keeps requests that a completion starts below out of this
  // cancellation.
  std::vector<std::unique_ptr<Transfer>> cancelled = std::move(transfers_);
  transfers_.clear();
  for (auto& transfer : cancelled) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    ended.emplace_back(std::move(transfer->completion), Reply{false, 0, {}, "cancelled"});
  }
  for (auto& [completion, reply] : ended)
    if (completion) completion(std::move(reply));
}

void WebTransport::ResetForTests() {
  const std::lock_guard<std::mutex> guard(Refused().lock);
  Refused().hosts.clear();
}

int WebTransport::InFlight() const { return static_cast<int>(transfers_.size() + refused_.size()); }
