/*
 * Sends REST calls to the game server and hands each answer back as a task. The request methods
 * describe themselves in a Call and pass it to Send, which builds the URL and headers, starts the
 * request on the transport and returns at once. Logins and refreshes go through Authenticate,
 * which turns the answer into a NakamaSession; links and joins go through Discarding, which keeps
 * only success or failure. The transport moves only when stepped, so Send also keeps one routine
 * alive that steps it each frame while requests are out. Session times and names are read from the
 * token text itself, without a call.
 */
#include "services/gameserver/nakama_client.h"

#include <chrono>
#include <utility>

#include <curl/curl.h>

#include "engine/base64.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "services/web/web_transport.h"
#include "engine/json_text.h"

using nlohmann::json;

namespace {

// Whole seconds of the engine's clock, not the system's, so fixing that clock in a test also moves
// session expiry.
std::int64_t NowUnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
}

// A missing "exp", or one written as text or with a fraction, gives 0, which IsExpired reads as
// long past. The payload must be an object, which DecodeTokenPayload sees to.
std::int64_t ExpiryOf(const std::optional<json>& payload) {
  if (!payload) return 0;
  const auto found = payload->find("exp");
  return found != payload->end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

// Checking the type first matters: get<std::string>() throws on a number or null, while here such
// a field just reads as empty.
std::string TextOf(const std::optional<json>& payload, const char* key) {
  if (!payload) return {};
  const auto found = payload->find(key);
  return found != payload->end() && found->is_string() ? found->get<std::string>() : std::string{};
}

// Query values get the path encoding, so a space becomes %20 rather than a plus, and "a&b" becomes
// "a%26b" and cannot start a new parameter.
std::string EncodeQueryValue(const std::string& value) { return EncodePathSegment(value); }

std::string BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace

// Only the text between the first two dots is read; the header and the signature are not looked
// at. A token with fewer than two dots, such as "x.y", gives none.
std::optional<json> DecodeTokenPayload(const std::string& token) {
  const auto first = token.find('.');
  const auto second = first == std::string::npos ? std::string::npos : token.find('.', first + 1);
  if (second == std::string::npos) return std::nullopt;
  // For "ab.cde.f" the dots are at 2 and 6, so this takes 6 - 2 - 1 = 3 characters from position
  // 3: "cde".
  const auto bytes = engine::FromBase64Url(token.substr(first + 1, second - first - 1));
  if (!bytes) return std::nullopt;
  json payload = engine::JsonText::TryParse(*bytes);
  // Text that fails to parse comes back as a discarded value, which is no object either, so this
  // one test covers both bad JSON and a bare array or number.
  if (!payload.is_object()) return std::nullopt;
  return payload;
}

// Works offline: the same two strings give back the same session, so stored tokens are enough to
// rebuild one. Nothing here fails; unreadable tokens leave empty names and zero times.
NakamaSession NakamaSession::Restore(std::string authToken, std::string refreshToken) {
  NakamaSession session;
  const auto auth = DecodeTokenPayload(authToken);
  session.expireTime_ = ExpiryOf(auth);
  session.userId_ = TextOf(auth, "uid");
  session.username_ = TextOf(auth, "usn");
  session.refreshExpireTime_ = ExpiryOf(DecodeTokenPayload(refreshToken));
  // The moves come last because the decoding above still reads both strings.
  session.authToken_ = std::move(authToken);
  session.refreshToken_ = std::move(refreshToken);
  return session;
}

// The expiry second itself counts as expired: with an expiry of 1000, the session is good at 999
// and expired at 1000.
bool NakamaSession::IsExpired() const { return expireTime_ <= NowUnixSeconds(); }
bool NakamaSession::IsRefreshExpired() const { return refreshExpireTime_ <= NowUnixSeconds(); }

// Letters, digits and "-", ".", "_", "~" stay; the rest become percent codes. A slash is encoded
// too, which keeps an id within one segment: "royal flush/club" becomes "royal%20flush%2Fclub".
std::string EncodePathSegment(const std::string& segment) {
  char* escaped = curl_easy_escape(nullptr, segment.c_str(), static_cast<int>(segment.size()));
  // curl returns null on failure, and building a std::string from null is undefined, so a failure
  // becomes empty text. The buffer belongs to curl and must go back through curl_free.
  std::string text = escaped ? escaped : "";
  curl_free(escaped);
  return text;
}

// One request before it becomes a URL and headers. Callers fill it by position, so changing the
// order of the fields changes the meaning of every braced call below. The path must arrive already
// encoded, since Url encodes only the query values.
struct NakamaClient::Call {
  WebTransport::Method method = WebTransport::Method::Get;
  std::string path;
  std::vector<std::pair<std::string, std::string>> query;
  std::optional<json> body;
  // Bearer token; the login calls use the server key instead.
  std::string bearer;
  // For the log: what the call was, never what it carried.
  std::string name;
};

NakamaClient::NakamaClient(NakamaClientSettings settings)
    : settings_(std::move(settings)), transport_(std::make_unique<WebTransport>()) {}

// A call still out fails rather than waiting for an answer that can no longer come.
NakamaClient::~NakamaClient() {
  // The stepping routine holds a bare pointer to the transport, so it has to end before transport_
  // is destroyed.
  stepper_.Stop();
  // The completion callbacks hold the task source and the call's name but nothing of the client,
  // so they can run while it is being torn down.
  transport_->CancelAll();
}

int NakamaClient::InFlight() const { return transport_->InFlight(); }

// The first parameter follows '?', later ones '&': create=false and sync=true give
// "?create=false&sync=true". Parameter names go in as they are, so they must be plain words that
// need no encoding.
std::string NakamaClient::Url(const std::string& path,
                              const std::vector<std::pair<std::string, std::string>>& query) const {
  std::string url = settings_.scheme + "://" + settings_.host + ":" + std::to_string(settings_.port) + path;
  char separator = '?';
  for (const auto& [name, value] : query) {
    url += separator + name + "=" + EncodeQueryValue(value);
    separator = '&';
  }
  return url;
}

void NakamaClient::KeepStepping() {
  // One routine serves all requests of this client; a second one would step the transport twice a
  // frame.
  if (stepper_.Running()) return;
  // The transport goes in as a parameter, not a capture. A coroutine copies its parameters into
  // its own frame, while captures stay in the lambda object, which is a temporary that is gone
  // before the routine's next frame.
  stepper_ = engine::Engine::Instance().StartRoutine(
      [](WebTransport* transport) -> engine::Routine {
        // The routine ends by itself once nothing is in flight, and the next Send starts a new
        // one.
        while (transport->InFlight() > 0) {
          transport->Step();
          co_await engine::NextFrame();
        }
      }(transport_.get()),
      "NakamaClient");
}

// Failures do not throw here; they end the returned task with a NakamaApiError. The source is
// copied into the callback and shares its state with the task, so the request may outlast this
// function.
engine::Task<json> NakamaClient::Send(Call call) {
  engine::TaskCompletionSource<json> result;
  WebTransport::Request request;
  request.method = call.method;
  request.url = Url(call.path, call.query);
  request.timeoutSeconds = settings_.timeoutSeconds;
  request.headers = {"Accept: application/json"};
  // No body means no Content-Type either. An empty object still counts as a body and goes out as
  // "{}".
  if (call.body) {
    request.body = call.body->dump();
    request.headers.push_back("Content-Type: application/json");
  }
  // An empty bearer is what selects the login form: the server key as user name with an empty
  // password, hence the trailing colon. A key "abc" is sent as the Base64 of "abc:", which is
  // "YWJjOg==".
  request.headers.push_back(call.bearer.empty()
                                ? "Authorization: Basic " + engine::ToBase64(settings_.serverKey + ":")
                                : "Authorization: Bearer " + call.bearer);
  transport_->Start(std::move(request), [result, name = std::move(call.name)](WebTransport::Reply reply) mutable {
    if (!reply.ok) {
      // A status above 0 means the server answered, so the status is the reason; otherwise the
      // transport's own error text is. An unknown rpc "missing" reads "rpc missing failed: status
      // 404".
      const std::string why = reply.status > 0 ? "status " + std::to_string(reply.status) : reply.error;
      engine::Log::Info("[NakamaClient] " + name + " failed: " + why);
      result.SetException(std::make_exception_ptr(NakamaApiError(reply.status, name + " failed: " + why)));
      return;
    }
    // An empty body on a successful reply counts as {}, so a call that answers with nothing is not
    // taken for bad JSON.
    json answer = reply.body.empty() ? json::object() : engine::JsonText::TryParse(reply.body);
    // The error keeps the reply's status, so a failed task can carry a success code such as 200
    // when the body was unreadable.
    if (answer.is_discarded()) {
      result.SetException(std::make_exception_ptr(NakamaApiError(reply.status, name + ": the reply is not JSON")));
      return;
    }
    result.SetResult(std::move(answer));
  });
  // This must follow Start: a routine begun with nothing in flight would find the count at 0 and
  // end at once, leaving the request unstepped.
  KeepStepping();
  return result.GetTask();
}

// Calls made through here leave the bearer empty, so they go out under the server key. An answer
// that is not an object finds no "token" and fails like one that lacks it.
engine::Task<NakamaSession> NakamaClient::Authenticate(Call call) {
  return engine::Then(Send(std::move(call)), [](const json& answer) {
    const auto token = answer.find("token");
    const auto refresh = answer.find("refresh_token");
    if (token == answer.end() || !token->is_string()) throw NakamaApiError(200, "the session reply holds no token");
    // A missing refresh token is allowed. The session then works until its own expiry, but its
    // refresh time is 0 and IsRefreshExpired is true from the start.
    const std::string refreshToken = refresh != answer.end() && refresh->is_string() ? refresh->get<std::string>() : "";
    return NakamaSession::Restore(token->get<std::string>(), refreshToken);
  });
}

// With create false an unknown id is an error instead of a new account.
engine::Task<NakamaSession> NakamaClient::AuthenticateCustom(const std::string& id, bool create) {
  return Authenticate({WebTransport::Method::Post, "/v2/account/authenticate/custom", {{"create", BoolText(create)}},
                       json{{"id", id}}, {}, "custom login"});
}

engine::Task<NakamaSession> NakamaClient::AuthenticateFacebook(const std::string& token, bool create, bool sync) {
  return Authenticate({WebTransport::Method::Post,
                       "/v2/account/authenticate/facebook",
                       {{"create", BoolText(create)}, {"sync", BoolText(sync)}},
                       json{{"token", token}},
                       {},
                       "facebook login"});
}

// The refresh token travels in the body and the server key in the header, so the session's auth
// token is not needed and may have expired. The session passed in stays unchanged; the caller must
// switch to the returned one.
engine::Task<NakamaSession> NakamaClient::SessionRefresh(const NakamaSession& session) {
  return Authenticate({WebTransport::Method::Post, "/v2/account/session/refresh", {},
                       json{{"token", session.RefreshToken()}}, {}, "session refresh"});
}

namespace {

// Only the answer is dropped; a failed call still fails the returned task, so a link conflict
// reaches the caller with its status.
engine::Task<void> Discarding(const engine::Task<json>& call) {
  return engine::Then(call, [](const json&) {});
}

// Empty metadata is left out.
json RecordBody(std::int64_t score, std::int64_t subscore, const std::string& metadata) {
  // A JSON number read as a double is exact only up to 2^53: 9007199254740993 would come back
  // ending in 992. As text each digit survives.
  json body{{"score", std::to_string(score)}, {"subscore", std::to_string(subscore)}};
  if (!metadata.empty()) body["metadata"] = metadata;
  return body;
}

// Owners repeat one parameter instead of sharing a list: "u1" and "u2" with limit 10 give
// owner_ids=u1&owner_ids=u2&limit=10. An empty cursor is left out, which asks for the first page.
std::vector<std::pair<std::string, std::string>> PageQuery(const std::vector<std::string>& ownerIds, int limit,
                                                           const std::string& cursor) {
  std::vector<std::pair<std::string, std::string>> query;
  for (const std::string& owner : ownerIds) query.emplace_back("owner_ids", owner);
  query.emplace_back("limit", std::to_string(limit));
  if (!cursor.empty()) query.emplace_back("cursor", cursor);
  return query;
}

}  // namespace

engine::Task<void> NakamaClient::LinkFacebook(const NakamaSession& session, const std::string& token, bool sync) {
  return Discarding(Send({WebTransport::Method::Post, "/v2/account/link/facebook", {{"sync", BoolText(sync)}},
                          json{{"token", token}}, session.AuthToken(), "facebook link"}));
}

engine::Task<NakamaSession> NakamaClient::AuthenticateApple(const std::string& token, bool create) {
  return Authenticate({WebTransport::Method::Post, "/v2/account/authenticate/apple", {{"create", BoolText(create)}},
                       json{{"token", token}}, {}, "apple login"});
}

engine::Task<NakamaSession> NakamaClient::AuthenticateGoogle(const std::string& token, bool create) {
  return Authenticate({WebTransport::Method::Post, "/v2/account/authenticate/google", {{"create", BoolText(create)}},
                       json{{"token", token}}, {}, "google login"});
}

engine::Task<void> NakamaClient::LinkApple(const NakamaSession& session, const std::string& token) {
  return Discarding(Send({WebTransport::Method::Post, "/v2/account/link/apple", {}, json{{"token", token}},
                          session.AuthToken(), "apple link"}));
}

engine::Task<void> NakamaClient::LinkGoogle(const NakamaSession& session, const std::string& token) {
  return Discarding(Send({WebTransport::Method::Post, "/v2/account/link/google", {}, json{{"token", token}},
                          session.AuthToken(), "google link"}));
}

engine::Task<void> NakamaClient::LinkCustom(const NakamaSession& session, const std::string& id) {
  return Discarding(
      Send({WebTransport::Method::Post, "/v2/account/link/custom", {}, json{{"id", id}}, session.AuthToken(), "custom link"}));
}

engine::Task<json> NakamaClient::GetAccount(const NakamaSession& session) {
  return Send({WebTransport::Method::Get, "/v2/account", {}, std::nullopt, session.AuthToken(), "account"});
}

engine::Task<json> NakamaClient::WriteLeaderboardRecord(const NakamaSession& session, const std::string& leaderboardId,
                                                        std::int64_t score, std::int64_t subscore,
                                                        const std::string& metadata) {
  return Send({WebTransport::Method::Post, "/v2/leaderboard/" + EncodePathSegment(leaderboardId), {},
               RecordBody(score, subscore, metadata), session.AuthToken(), "leaderboard write"});
}

engine::Task<json> NakamaClient::ListLeaderboardRecords(const NakamaSession& session, const std::string& leaderboardId,
                                                        const std::vector<std::string>& ownerIds, int limit,
                                                        const std::string& cursor) {
  return Send({WebTransport::Method::Get, "/v2/leaderboard/" + EncodePathSegment(leaderboardId),
               PageQuery(ownerIds, limit, cursor), std::nullopt, session.AuthToken(), "leaderboard list"});
}

engine::Task<json> NakamaClient::ListTournaments(const NakamaSession& session, int categoryStart, int categoryEnd,
                                                 std::optional<std::int64_t> startTime,
                                                 std::optional<std::int64_t> endTime, int limit,
                                                 const std::string& cursor) {
  // Both category bounds are included, so 5 to 5 asks for category 5 alone.
  std::vector<std::pair<std::string, std::string>> query{{"category_start", std::to_string(categoryStart)},
                                                         {"category_end", std::to_string(categoryEnd)}};
  // A missing time is left out rather than sent as 0, which would be a real moment in 1970.
  if (startTime) query.emplace_back("start_time", std::to_string(*startTime));
  if (endTime) query.emplace_back("end_time", std::to_string(*endTime));
  query.emplace_back("limit", std::to_string(limit));
  if (!cursor.empty()) query.emplace_back("cursor", cursor);
  return Send({WebTransport::Method::Get, "/v2/tournament", std::move(query), std::nullopt, session.AuthToken(),
               "tournament list"});
}

// json::object() makes the body "{}"; a default json value would be sent as "null".
engine::Task<void> NakamaClient::JoinTournament(const NakamaSession& session, const std::string& tournamentId) {
  return Discarding(Send({WebTransport::Method::Post, "/v2/tournament/" + EncodePathSegment(tournamentId) + "/join",
                          {}, json::object(), session.AuthToken(), "tournament join"}));
}

engine::Task<json> NakamaClient::WriteTournamentRecord(const NakamaSession& session, const std::string& tournamentId,
                                                       std::int64_t score, std::int64_t subscore,
                                                       const std::string& metadata) {
  // A tournament record is written with PUT, a leaderboard record with POST, though both carry the
  // same body.
  return Send({WebTransport::Method::Put, "/v2/tournament/" + EncodePathSegment(tournamentId), {},
               RecordBody(score, subscore, metadata), session.AuthToken(), "tournament write"});
}

engine::Task<json> NakamaClient::ListTournamentRecords(const NakamaSession& session, const std::string& tournamentId,
                                                       const std::vector<std::string>& ownerIds, int limit,
                                                       const std::string& cursor) {
  return Send({WebTransport::Method::Get, "/v2/tournament/" + EncodePathSegment(tournamentId),
               PageQuery(ownerIds, limit, cursor), std::nullopt, session.AuthToken(), "tournament records"});
}

// An empty payload is still sent, as a pair of quotes. The parentheses in json(payload) matter,
// because braces can build a one-element array instead of a string.
engine::Task<std::string> NakamaClient::Rpc(const NakamaSession& session, const std::string& id,
                                            const std::string& payload) {
  // The body is the payload as one JSON string, not the object it may spell.
  return engine::Then(Send({WebTransport::Method::Post, "/v2/rpc/" + EncodePathSegment(id), {}, json(payload),
                            session.AuthToken(), "rpc " + id}),
                      [](const json& answer) {
                        // An answer without a text payload gives an empty string, so callers
                        // cannot tell it from a payload that was empty.
                        const auto found = answer.find("payload");
                        return found != answer.end() && found->is_string() ? found->get<std::string>() : std::string{};
                      });
}
