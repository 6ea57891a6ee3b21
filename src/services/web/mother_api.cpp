/*
 * Fetches the player's cross-app statistics and turns the reply text into records.
 * GetCrossPlayStats posts the request, and its reply handler passes the text to
 * MotherApi::CrossPlayStatsResponse, which sorts out failed requests and leaves the reading to
 * Parse. The result waits in a shared holder until the routine resumes and hands it to the
 * callback.
 */
#include "services/web/mother_api.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "services/web/api_endpoints.h"
#include "services/web/api_requests.h"
#include "services/web/network_request.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

namespace {

void ReadText(const nlohmann::json& json, const char* key, std::string& field) {
  // A string is taken without its quotes and other values as their JSON text, so both "12" and 12
  // become 12. A missing or null key leaves the field as it was.
  const auto found = json.find(key);
  if (found == json.end() || found->is_null()) return;
  field = found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace

std::optional<CrossPlayStatsResponse> CrossPlayStatsResponse::Parse(const std::string& text) {
  const nlohmann::json json = engine::JsonText::TryParse(text);
  if (!json.is_object()) return std::nullopt;
  CrossPlayStatsResponse reply;
  const auto apps = json.find("apps");
  // Missing or null apps is a valid reply with no entries, while a single entry that is not an
  // object rejects the whole reply.
  if (apps == json.end() || apps->is_null()) return reply;
  if (!apps->is_array()) return std::nullopt;
  for (const auto& entry : *apps) {
    if (!entry.is_object()) return std::nullopt;
    AppStats stats;
    ReadText(entry, "kw_app", stats.kw_app);
    ReadText(entry, "level", stats.level);
    ReadText(entry, "hands_won", stats.hands_won);
    ReadText(entry, "hands_played", stats.hands_played);
    ReadText(entry, "biggest_win", stats.biggest_win);
    ReadText(entry, "royal_flush", stats.royal_flush);
    ReadText(entry, "last_played", stats.last_played);
    reply.apps.push_back(std::move(stats));
  }
  return reply;
}

// Inside this class the bare name means this function, so the type needs its leading colons.
std::optional<::CrossPlayStatsResponse> MotherApi::CrossPlayStatsResponse(const std::string& reply) {
  if (reply == NetworkRequest::FailedReply) {
    LogManager::Log("Cross Play Stats: request failed");
    return std::nullopt;
  }
  auto parsed = ::CrossPlayStatsResponse::Parse(reply);
  if (!parsed) LogManager::Log("Cross Play Stats: failed to parse response");
  return parsed;
}

engine::Routine MotherApi::GetCrossPlayStats(StatsCallback callback) {
  struct Holder {
    bool answered = false;
    std::optional<::CrossPlayStatsResponse> result;
  };
  // Shared with the reply handler, so the holder is still there if the routine is destroyed before
  // the reply comes.
  const auto holder = std::make_shared<Holder>();
  NetworkRequest::SendPostRequest(APIEndpoints::GetUrl(APIEndpoints::CrossPlayStats()), CrossPlayStatsRequest{},
                                  [holder](const std::string& reply) {
                                    holder->result = CrossPlayStatsResponse(reply);
                                    holder->answered = true;
                                  });
  // Named: GCC 12 frees a capturing temporary awaited in place too early.
  engine::Until answered([holder] { return holder->answered; });
  co_await answered;
  if (callback) callback(holder->result);
}
