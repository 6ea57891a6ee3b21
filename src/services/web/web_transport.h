#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// HTTP requests on one libcurl multi handle, advanced by Step() from the main loop: nothing
// blocks and completions arrive on the caller's thread, in completion order. HTTPS only, with
// peer and host verified; plain HTTP is refused except to a loopback host.
class WebTransport {
public:
  enum class Method { Get, Post, Put };
  struct Reply {
    bool ok = false;  // connected, finished in time and answered below 400
    long status = 0;
    std::string body;
    std::string error;  // the transport's error text, or "HTTP error N", when not ok
  };
  struct Request {
    Method method = Method::Get;
    std::string url;
    std::string body;
    std::vector<std::string> headers;  // "Name: value"
    long timeoutSeconds = 0;           // 0: none
    std::size_t maxBodyBytes = 0;      // a longer reply body ends the request with an error; 0: no cap
  };
  using Completion = std::function<void(Reply)>;

  WebTransport();
  ~WebTransport();
  WebTransport(const WebTransport&) = delete;
  WebTransport& operator=(const WebTransport&) = delete;

  // Starts the request; a refused address completes at the next Step with an error.
  void Start(Request request, Completion completion);
  // Moves every request on without waiting and runs the completions of those that ended.
  void Step();
  // Ends every request still out with a failed reply ("cancelled"; a refused one keeps its
  // own) and runs its completion now, so an owner that goes leaves no caller waiting. A
  // request that a completion starts here stays out.
  void CancelAll();
  int InFlight() const;

  // A refused server certificate is logged once per host for the run.
  static void ResetForTests();

  // https to any host, http only to 127.0.0.1, ::1 or localhost.
  static bool IsAllowedUrl(const std::string& url);
  // The CA file trusted instead of the system's, from TRESMONTE_WEB_CA (empty: the system's).
  static std::string CaFileOverride();

private:
  struct Transfer;
  void Finish(Transfer& transfer, int curlCode);

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::pair<Completion, Reply>> refused_;
};
