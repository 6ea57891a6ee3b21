#include "game_server_fake.h"

#include <httplib.h>

#include <algorithm>
#include <ctime>
#include <set>
#include <stdexcept>

#include "engine/base64.h"
#include "engine/clock.h"

using nlohmann::json;

namespace fakes {
namespace {

// The scenario's key of each identity an account can log in with.
const std::pair<std::string, std::string> kIdentityKeys[] = {
    {"custom", "customId"}, {"facebook", "facebookToken"}, {"apple", "appleToken"}, {"google", "googleToken"}};

// The server's clock is the game's, so token expiry and contest times agree with the app's under test.
std::int64_t NowSeconds() {
  // Token expiry is compared in whole seconds, so fractions of a second are cut off here.
  return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
}

// Turns standard base64 into its URL form without padding: "a+b/c==" becomes "a-b_c". The result
// holds no dot, so it can stand between the dots of a token.
std::string UrlSafe(std::string text) {
  for (char& c : text) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  text.erase(std::remove(text.begin(), text.end(), '='), text.end());
  return text;
}

// Reads the claims between the first two dots: for "h.p.s" the dots are at 1 and 3, so one
// character from index 2, "p", is decoded. Fewer than two dots, bad base64 and anything but a JSON
// object all give nullopt. The header and signature play no part.
std::optional<json> PayloadOf(const std::string& token) {
  const auto first = token.find('.');
  const auto second = first == std::string::npos ? std::string::npos : token.find('.', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const auto bytes = engine::FromBase64Url(token.substr(first + 1, second - first - 1));
  if (!bytes) return std::nullopt;
  // With exceptions off, a parse error gives a discarded value, which then fails the is_object
  // test below.
  json payload = json::parse(*bytes, nullptr, false);
  if (!payload.is_object()) return std::nullopt;
  return payload;
}

// Accepts digits inside a JSON string: "120" passes, while the number 120, "-5", "1.5" and "" do
// not.
bool IsDecimal(const json& value) {
  if (!value.is_string()) return false;
  const std::string text = value.get<std::string>();
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The query's parameter names must be among the allowed ones.
std::string CheckQuery(const httplib::Request& request, const std::set<std::string>& allowed) {
  for (const auto& [name, value] : request.params) {
    if (!allowed.count(name)) return "unexpected query parameter " + name;
  }
  // An empty string means no problem, here and in the other checks that return text.
  return {};
}

// The query parameters the server's REST interface defines for a route; none for a route it lacks,
// which is then answered 404 rather than 400.
std::optional<std::set<std::string>> DefinedQuery(const std::string& method, const std::string& path) {
  const auto starts = [&](const char* prefix) { return path.rfind(prefix, 0) == 0; };
  // This exact match has to come before the prefix test on the next line, which also fits this
  // path but would reject sync.
  if (method == "POST" && path == "/v2/account/authenticate/facebook") return std::set<std::string>{"create", "username", "sync"};
  if (method == "POST" && starts("/v2/account/authenticate/")) return std::set<std::string>{"create", "username"};
  if (method == "POST" && path == "/v2/account/link/facebook") return std::set<std::string>{"sync"};
  if (method == "POST" && (starts("/v2/account/link/") || path == "/v2/account/session/refresh")) return std::set<std::string>{};
  if (method == "GET" && path == "/v2/account") return std::set<std::string>{};
  if (method == "POST" && starts("/v2/rpc/")) return std::set<std::string>{"http_key", "unwrap"};
  if (method == "GET" && path == "/v2/tournament") {
    return std::set<std::string>{"category_start", "category_end", "start_time", "end_time", "limit", "cursor"};
  }
  if (method == "GET" && (starts("/v2/leaderboard/") || starts("/v2/tournament/"))) {
    return std::set<std::string>{"owner_ids", "limit", "cursor", "expiry"};
  }
  if ((method == "POST" || method == "PUT") && (starts("/v2/leaderboard/") || starts("/v2/tournament/"))) {
    return std::set<std::string>{};
  }
  return std::nullopt;
}

// A missing parameter passes; a present one must be exactly "true" or "false", so "1" and "True"
// are reported.
std::string CheckBool(const httplib::Request& request, const std::string& name) {
  if (!request.has_param(name.c_str())) return {};
  const std::string value = request.get_param_value(name.c_str());
  return value == "true" || value == "false" ? "" : name + " is not true or false";
}

// The object test comes first because value() throws on other JSON types. A missing score turns
// into null and fails as not decimal.
std::string CheckRecordBody(const json& body) {
  if (!body.is_object()) return "the record is not an object";
  if (!IsDecimal(body.value("score", json()))) return "score is not decimal text";
  if (body.contains("subscore") && !IsDecimal(body["subscore"])) return "subscore is not decimal text";
  if (body.contains("metadata")) {
    if (!body["metadata"].is_string()) return "metadata is not a JSON string";
    // Metadata is a JSON document carried inside a string, so it is parsed a second time: the text
    // "{}" passes, while "[]" and "x" fail.
    if (!json::parse(body["metadata"].get<std::string>(), nullptr, false).is_object()) return "metadata is not a JSON object";
  }
  return {};
}

// The id segment after prefix, when the raw target encoded it as one segment.
std::optional<std::string> SegmentAfter(const std::string& path, const std::string& prefix, const std::string& suffix = {}) {
  if (path.rfind(prefix, 0) != 0) return std::nullopt;
  std::string rest = path.substr(prefix.size());
  if (!suffix.empty()) {
    // The remainder must be longer than the suffix, so that at least one character is left for the
    // id. With suffix "/join", "cup/join" gives "cup" and "/join" alone gives nullopt.
    if (rest.size() <= suffix.size() || rest.compare(rest.size() - suffix.size(), suffix.size(), suffix) != 0) {
      return std::nullopt;
    }
    rest.erase(rest.size() - suffix.size());
  }
  // The slash test runs before decoding, so "a%2Fb" passes and becomes "a/b", while a literal
  // "a/b" counts as two segments and is refused.
  if (rest.empty() || rest.find('/') != std::string::npos) return std::nullopt;
  // The false keeps a plus sign as it is, since it stands for a space in form data but not in a
  // path.
  return httplib::detail::decode_url(rest, false);
}

std::string NowRfc3339() {
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::Clock::UtcNow());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Expects a body that has passed CheckRecordBody, because score is read without a check. The owner
// and name come from the caller's session, not from the body. Missing subscore and metadata get
// text defaults, matching the text form the checks demand.
json RecordFrom(const json& body, const std::string& ownerId, const std::string& username) {
  return json{{"owner_id", ownerId},
              {"update_time", NowRfc3339()},
              {"username", username},
              {"score", body["score"]},
              {"subscore", body.value("subscore", std::string("0"))},
              {"metadata", body.value("metadata", std::string("{}"))}};
}

// Scores are stored as text and must be compared as numbers, or "9" would rank above "10".
std::int64_t ScoreOf(const json& record) { return std::stoll(record.value("score", std::string("0"))); }

// Keeps each owner's best record, then answers the top of the board and the owners' rows.
json Page(const json& records, const httplib::Request& request) {
  json sorted = records;
  // The sort works on a copy and is stable, so equal scores keep their stored order yet get
  // different ranks: 50, 90, 90 is listed as 90 at rank 1, 90 at rank 2 and 50 at rank 3.
  std::stable_sort(sorted.begin(), sorted.end(), [](const json& a, const json& b) { return ScoreOf(a) > ScoreOf(b); });
  const int limit = request.has_param("limit") ? std::stoi(request.get_param_value("limit")) : 100;
  json page{{"records", json::array()}, {"owner_records", json::array()}};
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    json row = sorted[i];
    row["rank"] = std::to_string(i + 1);
    // The limit cuts the top list but not the owners' rows, which is why the loop runs on to the
    // end. With limit=1 and an owner in third place, records holds one row and owner_records holds
    // that owner's row with rank "3".
    if (static_cast<int>(i) < limit) page["records"].push_back(row);
    for (std::size_t k = 0; k < request.get_param_value_count("owner_ids"); ++k) {
      if (row["owner_id"] == request.get_param_value("owner_ids", k)) page["owner_records"].push_back(row);
    }
  }
  return page;
}

// Leaves one row per owner, replaced by a strictly higher score: after 80, a second 80 or a 70
// changes nothing. The subscore is not compared. A null records value works too, as it iterates as
// empty and push_back turns it into an array.
void PutBest(json& records, json record) {
  for (json& existing : records) {
    if (existing["owner_id"] != record["owner_id"]) continue;
    if (ScoreOf(record) > ScoreOf(existing)) existing = std::move(record);
    return;
  }
  records.push_back(std::move(record));
}

}  // namespace

// Builds a token that PayloadOf can read back: uid finds the account again and exp is in seconds
// since the epoch. Session and refresh tokens share this form, and the third part is fixed text.
std::string FakeGameServer::MakeToken(const std::string& userId, const std::string& username, std::int64_t expiry) {
  const std::string header = UrlSafe(engine::ToBase64(R"({"alg":"HS256","typ":"JWT"})"));
  const std::string payload = UrlSafe(engine::ToBase64(json{{"uid", userId}, {"usn", username}, {"exp", expiry}}.dump()));
  return header + "." + payload + ".fake-signature";
}

FakeGameServer::FakeGameServer(const json& scenario) : server_(std::make_unique<httplib::Server>()) {
  serverKey_ = scenario.value("serverKey", serverKey_);
  tokenSeconds_ = scenario.value("tokenSeconds", tokenSeconds_);
  // Falls back on tokenSeconds_, so it must be read after the line that sets it.
  refreshedTokenSeconds_ = scenario.value("refreshedTokenSeconds", tokenSeconds_);
  refreshSeconds_ = scenario.value("refreshSeconds", refreshSeconds_);
  for (const json& account : scenario.value("accounts", json::array())) {
    // The default argument is evaluated even when the scenario gives a userId, so nextUser_
    // advances once for each listed account.
    Account added{account.value("userId", "user-" + std::to_string(nextUser_++)), account.value("username", ""), {}};
    for (const auto& [kind, key] : kIdentityKeys) {
      if (account.contains(key)) added.identities[kind] = account[key].get<std::string>();
    }
    accounts_.push_back(std::move(added));
  }
  leaderboards_ = scenario.value("leaderboards", json::object());
  tournaments_ = scenario.value("tournaments", json::array());
  for (json& tournament : tournaments_) {
    // Later code can rely on records and joined being present in each tournament; joined starts
    // empty whatever the scenario says.
    if (!tournament.contains("records")) tournament["records"] = json::array();
    tournament["joined"] = json::array();
  }
  rpcs_ = scenario.value("rpcs", json::object());
  // Awards and submitRank stay unset when the scenario leaves them out. Their presence is what
  // switches on the RPCs with behaviour of their own, ahead of the fixed answers in rpcs.
  if (scenario.contains("awards")) awards_ = scenario["awards"];
  if (scenario.contains("submitRank")) submitRank_ = scenario["submitRank"].get<int>();
  for (const json& fault : scenario.value("faults", json::array())) {
    // A status of 0, the default, means the fault only delays: the request is then handled as
    // usual. Without times, the fault applies once.
    faults_.push_back({fault.value("method", "POST"), fault.value("path", ""), fault.value("status", 0L),
                       std::chrono::milliseconds(fault.value("delayMs", 0)), fault.value("times", 1)});
  }
  // The handler captures this, so the object has to stay in place until the server thread has
  // ended.
  const auto handler = [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  server_->Put(".*", handler);
  server_->Delete(".*", handler);
  // Binding comes before the thread starts, so the port is known, and a failure can be thrown,
  // while there is no thread to join yet.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("fake game server: cannot bind to 127.0.0.1");
  // listen_after_bind blocks until the server is stopped, hence the thread. The constructor then
  // waits for the server to report that it is running, so a test can send requests as soon as it
  // has the object.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

// Stopping makes the listening call return; the join then has to finish before the members the
// handler uses are destroyed.
FakeGameServer::~FakeGameServer() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void FakeGameServer::AddFault(GameServerFault fault) {
  std::lock_guard lock(mutex_);
  faults_.push_back(std::move(fault));
}

// Returns a copy made under the lock, so the caller can walk through it while more requests
// arrive.
std::vector<GameServerRequest> FakeGameServer::Requests() const {
  std::lock_guard lock(mutex_);
  return log_;
}

// Lists protocol mistakes as "METHOD path: fault". Planned errors and ordinary refusals have no
// fault text and are left out, so a test can expect an empty list even when it provokes failures.
std::vector<std::string> FakeGameServer::Faults() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> faults;
  for (const auto& request : log_) {
    if (!request.fault.empty()) faults.push_back(request.method + " " + request.path + ": " + request.fault);
  }
  return faults;
}

void FakeGameServer::ClearLog() {
  std::lock_guard lock(mutex_);
  log_.clear();
}

// Shows identities under the scenario's own keys, so accounts read back in the form they were
// given in. Tournaments include their records and joined lists, which the listing route strips.
json FakeGameServer::State() const {
  std::lock_guard lock(mutex_);
  json accounts = json::array();
  for (const Account& account : accounts_) {
    json shown{{"userId", account.userId}, {"username", account.username}};
    for (const auto& [kind, key] : kIdentityKeys) {
      if (account.identities.count(kind)) shown[key] = account.identities.at(kind);
    }
    accounts.push_back(shown);
  }
  return {{"accounts", accounts}, {"leaderboards", leaderboards_}, {"tournaments", tournaments_}};
}

// The caller must hold mutex_. The first plan that fits is used, so plans for the same route take
// effect in the order they were added. With times 2, the first request leaves 1 and the second
// brings it to 0 and removes the plan.
std::optional<GameServerFault> FakeGameServer::TakeFault(const std::string& method, const std::string& path) {
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    if (it->method != method || it->path != path) continue;
    // Copied before the erase, which invalidates the iterator.
    GameServerFault fault = *it;
    if (--it->times <= 0) faults_.erase(it);
    return fault;
  }
  return std::nullopt;
}

void FakeGameServer::Handle(const httplib::Request& request, httplib::Response& response) {
  GameServerRequest logged{request.method, request.path, {}, "none", request.body, 0, {}};
  const auto question = request.target.find('?');
  // The query is logged from the raw target, so a test sees its encoding as it was sent.
  if (question != std::string::npos) logged.query = request.target.substr(question + 1);
  const std::string authorization = request.get_header_value("Authorization");
  if (authorization.rfind("Basic ", 0) == 0) logged.authorization = "basic";
  if (authorization.rfind("Bearer ", 0) == 0) logged.authorization = "bearer";

  std::optional<GameServerFault> planned;
  {
    // The lock covers just the taking of the plan. It is released before the sleep below, so a
    // delayed request does not hold up other requests or the test's own calls.
    std::lock_guard lock(mutex_);
    planned = TakeFault(request.method, request.path);
  }
  if (planned && planned->delay.count() > 0) std::this_thread::sleep_for(planned->delay);

  Reply reply;
  // A planned status answers before the checks and the routing, so such a request leaves accounts,
  // boards and awards unchanged. It is still logged.
  if (planned && planned->status > 0) {
    reply = {planned->status, json{{"error", "planned"}, {"code", planned->status}}, {}};
  } else if (request.get_header_value("Accept") != "application/json") {
    reply = {400, json::object(), "Accept is not application/json"};
  } else if (!request.body.empty() && request.get_header_value("Content-Type") != "application/json") {
    reply = {400, json::object(), "Content-Type is not application/json"};
  } else {
    // An empty body becomes JSON null, which the routes that need a body then refuse through their
    // own type checks.
    const json body = request.body.empty() ? json() : json::parse(request.body, nullptr, false);
    if (!request.body.empty() && body.is_discarded()) {
      reply = {400, json::object(), "the body is not JSON"};
    } else {
      // Route and the methods it calls use the shared state without locking, so the lock is held
      // around the whole call and each request acts on the state as one step.
      std::lock_guard lock(mutex_);
      reply = Route(request, body);
    }
  }
  // The fault text replaces the body, so the client under test sees the reason as well as the log.
  if (!reply.fault.empty()) reply.body = json{{"error", reply.fault}};
  logged.status = reply.status;
  logged.fault = reply.fault;
  {
    // Logged before the handler returns, and so before the response goes out: a test that has its
    // answer finds the request in the log.
    std::lock_guard lock(mutex_);
    log_.push_back(logged);
  }
  response.status = static_cast<int>(reply.status);
  response.set_content(reply.body.dump(), "application/json");
}

// A tokenSeconds of zero or less means the usual tokenSeconds_. At time 1000 with tokenSeconds 60,
// the session token expires at 1060; the refresh token's life comes from refreshSeconds_ either
// way.
FakeGameServer::Reply FakeGameServer::Session(const Account& account, bool created, std::int64_t tokenSeconds) {
  const std::int64_t now = NowSeconds();
  return {200,
          json{{"token", MakeToken(account.userId, account.username, now + (tokenSeconds > 0 ? tokenSeconds : tokenSeconds_))},
               {"refresh_token", MakeToken(account.userId, account.username, now + refreshSeconds_)},
               {"created", created}},
          {}};
}

FakeGameServer::Reply FakeGameServer::Authenticate(const httplib::Request& request, const json& body,
                                                   const std::string& kind) {
  // Basic credentials are the server key as user name with an empty password, hence the trailing
  // colon.
  if (request.get_header_value("Authorization") != "Basic " + engine::ToBase64(serverKey_ + ":")) {
    return {401, json::object(), "the login is not signed with the server key"};
  }
  const char* field = kind == "custom" ? "id" : "token";
  // Empty text has to be refused here: Identity returns an empty string for an account without
  // that kind, so an empty value would match the first such account.
  if (!body.is_object() || !body.value(field, json()).is_string() || body[field].get<std::string>().empty()) {
    return {400, json::object(), std::string("the body holds no ") + field};
  }
  // Both checks return empty text when all is well, so the joined text is empty only if both
  // parameters pass.
  if (std::string fault = CheckBool(request, "create") + CheckBool(request, "sync"); !fault.empty()) {
    return {400, json::object(), fault};
  }
  const std::string value = body[field].get<std::string>();
  const bool create = request.get_param_value("create") == "true";
  for (const Account& account : accounts_) {
    // A known identity logs in whatever create says, with created set to false.
    if (account.Identity(kind) == value) return Session(account, false);
  }
  // A missing create counts as false. This is an ordinary answer rather than a protocol fault, so
  // it has no fault text and Faults() does not list it.
  if (!create) return {404, json{{"error", "account not found"}, {"code", 5}}, {}};
  Account account{"user-" + std::to_string(nextUser_++), "player", {{kind, value}}};
  accounts_.push_back(account);
  return Session(account, true);
}

// The shared empty string lets the method return a reference when the identity is missing; a
// temporary would be gone by the time the caller read it.
const std::string& FakeGameServer::Account::Identity(const std::string& kind) const {
  static const std::string none;
  const auto found = identities.find(kind);
  return found == identities.end() ? none : found->second;
}

// Adds an identity to the caller's account: 409 when another account carries it.
FakeGameServer::Reply FakeGameServer::Link(const json& body, const std::string& kind, const std::string& userId) {
  const char* field = kind == "custom" ? "id" : "token";
  if (!body.is_object() || !body.value(field, json()).is_string() || body[field].get<std::string>().empty()) {
    return {400, json::object(), std::string("the body holds no ") + field};
  }
  const std::string value = body[field].get<std::string>();
  // The whole list is checked before anything is written, so a 409 changes nothing. Linking an
  // identity the caller already has succeeds again.
  for (const Account& account : accounts_) {
    if (account.Identity(kind) == value && account.userId != userId) {
      return {409, json{{"error", "the identity is already in use"}, {"code", 6}}, {}};
    }
  }
  for (Account& account : accounts_) {
    // Replaces an identity of the same kind that the account held before.
    if (account.userId == userId) account.identities[kind] = value;
  }
  return {200, json::object(), {}};
}

FakeGameServer::Reply FakeGameServer::Refresh(const json& body) {
  if (!body.is_object() || !body.value("token", json()).is_string()) return {400, json::object(), "the body holds no token"};
  const auto payload = PayloadOf(body["token"].get<std::string>());
  // A token is expired from the very second of its exp, and one without exp counts as 0 and so as
  // expired. No fault text is set, since a client may well meet this in normal use.
  if (!payload || payload->value("exp", std::int64_t{0}) <= NowSeconds()) return {401, json{{"error", "refresh token invalid"}}, {}};
  for (const Account& account : accounts_) {
    // Gives a new refresh token too, and a session life that can differ from the one at login, so
    // a test can let the first session expire quickly and the next one last.
    if (account.userId == payload->value("uid", "")) return Session(account, false, refreshedTokenSeconds_);
  }
  return {401, json{{"error", "refresh token invalid"}}, {}};
}

// Fails in two ways that the caller must tell apart: a missing bearer header sets fault, as a
// client mistake, while an expired token or unknown user returns nullopt with fault left empty.
std::optional<FakeGameServer::Account> FakeGameServer::Bearer(const httplib::Request& request, std::string& fault) const {
  const std::string header = request.get_header_value("Authorization");
  if (header.rfind("Bearer ", 0) != 0) {
    fault = "no bearer token";
    return std::nullopt;
  }
  const auto payload = PayloadOf(header.substr(7));
  if (!payload || payload->value("exp", std::int64_t{0}) <= NowSeconds()) return std::nullopt;
  for (const Account& account : accounts_) {
    if (account.userId == payload->value("uid", "")) return account;
  }
  return std::nullopt;
}

FakeGameServer::Reply FakeGameServer::Route(const httplib::Request& request, const json& body) {
  const std::string& method = request.method;
  const std::string& path = request.path;
  // Runs ahead of the session check, so a wrong parameter on a known route is reported as 400 even
  // without a valid token.
  if (const auto defined = DefinedQuery(method, path)) {
    if (std::string fault = CheckQuery(request, *defined); !fault.empty()) return {400, json::object(), fault};
  }
  if (method == "POST" && path == "/v2/account/authenticate/custom") return Authenticate(request, body, "custom");
  for (const char* kind : {"facebook", "apple", "google"}) {
    if (method == "POST" && path == std::string("/v2/account/authenticate/") + kind) return Authenticate(request, body, kind);
  }
  // Login and refresh are handled before the bearer check because they are signed with the server
  // key and the client may have no live session.
  if (method == "POST" && path == "/v2/account/session/refresh") {
    if (request.get_header_value("Authorization") != "Basic " + engine::ToBase64(serverKey_ + ":")) {
      return {401, json::object(), "the refresh is not signed with the server key"};
    }
    return Refresh(body);
  }

  std::string fault;
  const auto caller = Bearer(request, fault);
  if (!fault.empty()) return {401, json::object(), fault};
  if (!caller) return {401, json{{"error", "session expired or unknown"}, {"code", 16}}, {}};
  // Ids are cut from the raw target because request.path is already decoded, and an encoded slash
  // inside an id would look like a separator there. Without a question mark, find gives npos and
  // the whole target is kept.
  const std::string rawPath = request.target.substr(0, request.target.find('?'));

  for (const auto& [kind, key] : kIdentityKeys) {
    if (method == "POST" && path == "/v2/account/link/" + kind) {
      if (std::string fault = CheckBool(request, "sync"); !fault.empty()) return {400, json::object(), fault};
      return Link(body, kind, caller->userId);
    }
  }
  if (method == "GET" && path == "/v2/account") {
    return {200,
            json{{"user", {{"id", caller->userId}, {"username", caller->username}}},
                 {"custom_id", caller->Identity("custom")}},
            {}};
  }
  if (method == "POST" && rawPath.rfind("/v2/rpc/", 0) == 0) {
    const auto id = SegmentAfter(rawPath, "/v2/rpc/");
    if (!id) return {400, json::object(), "the rpc id is not one encoded segment"};
    // RPC payloads are JSON text wrapped in a JSON string, in both directions; the replies below
    // use dump() for the same reason.
    if (!body.is_string()) return {400, json::object(), "the rpc payload is not a JSON string"};
    // Lists the awards still unclaimed, as ClaimAward removes each one it hands out.
    if (awards_ && *id == "ombrisk_get_tournament_awarded_prizes") return {200, json{{"id", *id}, {"payload", awards_->dump()}}, {}};
    if (awards_ && *id == "ombrisk_claim_tournament_prize") return ClaimAward(*id, body.get<std::string>());
    if (submitRank_ && *id == "ombrisk_submit_tournament_score") return SubmitScore(*id, body.get<std::string>());
    if (!rpcs_.contains(*id)) return {404, json{{"error", "RPC function not found"}}, {}};
    return {200, json{{"id", *id}, {"payload", rpcs_[*id]}}, {}};
  }
  if (rawPath.rfind("/v2/leaderboard/", 0) == 0) {
    const auto id = SegmentAfter(rawPath, "/v2/leaderboard/");
    if (!id) return {400, json::object(), "the leaderboard id is not one encoded segment"};
    if (method == "POST") {
      if (std::string problem = CheckRecordBody(body); !problem.empty()) return {400, json::object(), problem};
      json record = RecordFrom(body, caller->userId, caller->username);
      // The first score sent to an unknown board creates it. The reply is the record just sent,
      // even when the owner's stored best is higher.
      PutBest(leaderboards_[*id], record);
      return {200, record, {}};
    }
    if (method == "GET") {
      // Reads through value(), so asking for an unknown board answers an empty page and does not
      // add the board to the state.
      return {200, Page(leaderboards_.value(*id, json::array()), request), {}};
    }
  }
  if (method == "GET" && path == "/v2/tournament") {
    const int low = request.has_param("category_start") ? std::stoi(request.get_param_value("category_start")) : 0;
    const int high = request.has_param("category_end") ? std::stoi(request.get_param_value("category_end")) : 127;
    json list = json::array();
    for (const json& tournament : tournaments_) {
      const int category = tournament.value("category", 0);
      // Both ends are included, and a tournament without a category counts as 0. The removal of
      // records and joined below works on a copy, so the stored tournament keeps them.
      if (category < low || category > high) continue;
      json shown = tournament;
      shown.erase("records");
      shown.erase("joined");
      list.push_back(shown);
    }
    return {200, json{{"tournaments", list}}, {}};
  }
  if (rawPath.rfind("/v2/tournament/", 0) == 0) {
    // Only a POST ending in "/join" is a join, and its suffix is cut before the id is checked:
    // "/v2/tournament/cup%2F1/join" gives "cup/1". With GET, the same path still has a slash in
    // its id part and is answered 400.
    const bool join = method == "POST" && rawPath.size() > 5 && rawPath.compare(rawPath.size() - 5, 5, "/join") == 0;
    const auto id = join ? SegmentAfter(rawPath, "/v2/tournament/", "/join") : SegmentAfter(rawPath, "/v2/tournament/");
    if (!id) return {400, json::object(), "the tournament id is not one encoded segment"};
    // The iterator points into the stored list, so joins and scores written through it stay for
    // later requests and show up in State().
    auto found = std::find_if(tournaments_.begin(), tournaments_.end(), [&](const json& t) { return t.value("id", "") == *id; });
    if (found == tournaments_.end()) return {404, json{{"error", "Tournament not found"}}, {}};
    if (join) {
      (*found)["joined"].push_back(caller->userId);
      return {200, json::object(), {}};
    }
    if (method == "PUT") {
      if (std::string problem = CheckRecordBody(body); !problem.empty()) return {400, json::object(), problem};
      json record = RecordFrom(body, caller->userId, caller->username);
      PutBest((*found)["records"], record);
      return {200, record, {}};
    }
    if (method == "GET") return {200, Page((*found)["records"], request), {}};
  }
  // Also reached by a known path with a method it does not handle, such as PUT on a leaderboard or
  // a POST on a tournament without "/join".
  return {404, json::object(), "no route " + method + " " + path};
}

}  // namespace fakes

namespace fakes {

// Needs awards_ to be set, which Route checks. Hands out the first award whose rank and contest id
// both match and removes it, so a repeated claim gets 404 unless an equal award is left.
FakeGameServer::Reply FakeGameServer::ClaimAward(const std::string& id, const std::string& payload) {
  const json claimed = json::parse(payload, nullptr, false);
  if (!claimed.is_object()) return {400, json::object(), "the claim payload is not a JSON object"};
  const auto contestId = [](const json& award) { return award.value("contest", json::object()).value("id", std::string()); };
  for (auto it = awards_->begin(); it != awards_->end(); ++it) {
    // The two defaults differ on purpose of the comparison: an award without a rank reads as 0 and
    // a claim without one as -1, so two missing ranks do not match.
    if (it->value("rank", 0) == claimed.value("rank", -1) && contestId(*it) == contestId(claimed)) {
      // Copied before the erase, which ends the life of the element and makes the iterator
      // unusable; the return follows at once for the same reason.
      const json award = *it;
      awards_->erase(it);
      return {200, json{{"id", id}, {"payload", award.dump()}}, {}};
    }
  }
  return {404, json{{"error", "no such award"}}, {}};
}

// Needs submitRank_ to be set, which Route checks. The answer repeats the submitted score with the
// scenario's fixed rank and an empty leaderboard; nothing is stored, so tournament records stay as
// they were.
FakeGameServer::Reply FakeGameServer::SubmitScore(const std::string& id, const std::string& payload) {
  const json submitted = json::parse(payload, nullptr, false);
  // Here the score must be a JSON integer such as 120, unlike the record routes, which want the
  // text "120". A missing username is accepted and answered as empty.
  if (!submitted.is_object() || !submitted.contains("score") || !submitted["score"].is_number_integer() ||
      !submitted.contains("id")) {
    return {400, json::object(), "the submission is not score, id, username, metadata"};
  }
  const json reply{{"score", submitted["score"]}, {"rank", *submitRank_}, {"username", submitted.value("username", "")},
                   {"leaderboard", json::array()}};
  return {200, json{{"id", id}, {"payload", reply.dump()}}, {}};
}

}  // namespace fakes
