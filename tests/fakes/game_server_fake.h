#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace fakes {

// One request the game-server fake received.
struct GameServerRequest {
  std::string method;
  std::string path;
  std::string query;
  // "basic", "bearer" or "none"; the credentials themselves are not kept.
  std::string authorization;
  std::string body;
  long status = 0;
  // Empty when the request met the server's rules; else what was wrong.
  std::string fault;
};

// A planned answer to the next matching request(s), before any rule is applied.
struct GameServerFault {
  std::string method;
  std::string path;
  long status = 0;  // 0: answer normally after the delay
  std::chrono::milliseconds delay{0};
  int times = 1;
};

// The game server's REST interface on 127.0.0.1 (plain HTTP, port 0), with accounts, leaderboards
// and tournaments held in memory. Every request is checked (method, path, headers, query, body)
// and logged; one against the rules is answered 400 and logged with its fault.
//
// Scenario: {"serverKey", "tokenSeconds", "refreshedTokenSeconds", "refreshSeconds",
//   "accounts": [{"customId", "userId", "username", "facebookToken", "appleToken", "googleToken"}],
//   "leaderboards": {"id": [{"ownerId", "username", "score", "subscore", "metadata"}]},
//   "tournaments": [{"id", "category", "title", "startTime", "endTime", "metadata"}],
//   "rpcs": {"id": "reply payload"},
//   "awards": [awarded prize]: the award check answers those not yet claimed; a claim takes one,
//   "submitRank": a score submission is answered with its own score at this rank,
//   "faults": [{"method", "path", "status", "delayMs", "times"}]}
class FakeGameServer {
public:
  explicit FakeGameServer(const nlohmann::json& scenario = nlohmann::json::object());
  ~FakeGameServer();
  FakeGameServer(const FakeGameServer&) = delete;
  FakeGameServer& operator=(const FakeGameServer&) = delete;

  int Port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::string& ServerKey() const { return serverKey_; }

  void AddFault(GameServerFault fault);
  std::vector<GameServerRequest> Requests() const;
  std::vector<std::string> Faults() const;
  void ClearLog();
  // What the fake holds now: accounts, leaderboards, tournaments with their records.
  nlohmann::json State() const;

  // A signed-looking token whose payload the client reads ("uid", "usn", "exp").
  static std::string MakeToken(const std::string& userId, const std::string& username, std::int64_t expiry);

private:
  struct Account {
    std::string userId;
    std::string username;
    // "custom" (the custom id), "facebook", "apple", "google": the identity that logs in.
    std::map<std::string, std::string> identities;
    const std::string& Identity(const std::string& kind) const;
  };
  struct Reply {
    long status = 200;
    nlohmann::json body = nlohmann::json::object();
    std::string fault;
  };

  void Handle(const httplib::Request& request, httplib::Response& response);
  Reply Route(const httplib::Request& request, const nlohmann::json& body);
  Reply Authenticate(const httplib::Request& request, const nlohmann::json& body, const std::string& kind);
  Reply Link(const nlohmann::json& body, const std::string& kind, const std::string& userId);
  Reply Refresh(const nlohmann::json& body);
  // tokenSeconds 0: the scenario's lifetime.
  Reply Session(const Account& account, bool created, std::int64_t tokenSeconds = 0);
  std::optional<Account> Bearer(const httplib::Request& request, std::string& fault) const;
  Reply ClaimAward(const std::string& id, const std::string& payload);
  Reply SubmitScore(const std::string& id, const std::string& payload);
  std::optional<GameServerFault> TakeFault(const std::string& method, const std::string& path);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::string serverKey_ = "defaultkey";
  std::int64_t tokenSeconds_ = 3600;
  // The lifetime of a refreshed session's token.
  std::int64_t refreshedTokenSeconds_ = 3600;
  std::int64_t refreshSeconds_ = 7 * 24 * 3600;
  mutable std::mutex mutex_;
  std::vector<Account> accounts_;
  nlohmann::json leaderboards_ = nlohmann::json::object();
  nlohmann::json tournaments_ = nlohmann::json::array();
  nlohmann::json rpcs_ = nlohmann::json::object();
  std::optional<nlohmann::json> awards_;
  std::optional<int> submitRank_;
  std::vector<GameServerFault> faults_;
  std::vector<GameServerRequest> log_;
  int nextUser_ = 1;
};

}  // namespace fakes
