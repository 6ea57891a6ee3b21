#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace fakes {

// How the fake answers a request that met its route's rules.
enum class ReplyKind { Json, Fail, BadJson, ServerError, Late, None, Png };

// One endpoint the fake serves and the rules a request to it must meet.
struct WebRoute {
  std::string method = "POST";
  std::string path;
  // The exact query text after "?", when set.
  std::optional<std::string> query;
  // The exact Content-Type, when set.
  std::optional<std::string> contentType;
  // The form's field names in the order they must come, no others; unchecked when unset.
  std::optional<std::vector<std::string>> formFields;
  // Fields whose values must match exactly.
  std::vector<std::pair<std::string, std::string>> formValues;
  ReplyKind reply = ReplyKind::Json;
  std::string body = R"({"success": true})";
  // How long a Late reply waits.
  std::chrono::milliseconds delay{0};
  // The exact Accept header, when set.
  std::optional<std::string> accept;
};

// One request the fake received, as it came.
struct LoggedRequest {
  std::string method;
  std::string path;
  std::string query;
  std::string contentType;
  std::string authorization;
  std::string body;
  // Empty when the request met its route's rules; else what was wrong.
  std::string fault;
  std::string accept;
};

// The web service on 127.0.0.1 over HTTPS with a certificate of its own, made at start; clients
// trust it through CaFile(). A request to an unknown route or against its route's rules is
// answered 400 and logged with its fault.
class FakeWebService {
public:
  // The certificate names the hosts of subjectAltName ("IP:...,DNS:...").
  explicit FakeWebService(std::vector<WebRoute> routes = {},
                          const std::string& subjectAltName = "IP:127.0.0.1,DNS:localhost");
  ~FakeWebService();
  FakeWebService(const FakeWebService&) = delete;
  FakeWebService& operator=(const FakeWebService&) = delete;

  // A scenario: {"routes": [{"method", "path", "query", "contentType", "formFields": [..],
  // "formValues": {..}, "reply": "json|fail|badjson|500|late|none", "body", "delayMs", "accept"}]}.
  static std::vector<WebRoute> RoutesFromJson(const nlohmann::json& scenario);

  std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }
  int Port() const { return port_; }
  const std::filesystem::path& CaFile() const { return caFile_; }

  // Replaces the route with the same method and path, or adds it.
  void SetRoute(WebRoute route);
  std::vector<LoggedRequest> Requests() const;
  std::vector<std::string> Faults() const;
  void ClearLog();

private:
  void Handle(const httplib::Request& request, httplib::Response& response);
  std::optional<WebRoute> FindRoute(const std::string& method, const std::string& path) const;
  bool Stopping() const;

  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  std::filesystem::path folder_;
  std::filesystem::path caFile_;
  mutable std::mutex mutex_;
  std::vector<WebRoute> routes_;
  std::vector<LoggedRequest> log_;
  bool stopping_ = false;
};

// The rule check on its own: empty when the request meets the route, else the first fault.
std::string CheckAgainstRoute(const WebRoute& route, const LoggedRequest& request);

}  // namespace fakes
