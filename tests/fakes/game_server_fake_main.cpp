// The game-server fake as a program: serves a scenario file until its standard input closes.
// Prints its origin on the first line, then one line per request it receives.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/clock_environment.h"
#include "fake_program.h"
#include "game_server_fake.h"

namespace {

// A contest score submission shows the score it carried, so scripts can check it.
std::string SubmittedScore(const fakes::GameServerRequest& request) {
  if (request.path != "/v2/rpc/ombrisk_submit_tournament_score") return {};
  const auto body = nlohmann::json::parse(request.body, nullptr, false);
  if (!body.is_string()) return {};
  const auto payload = nlohmann::json::parse(body.get<std::string>(), nullptr, false);
  return payload.is_object() && payload.contains("score") ? " score=" + payload["score"].dump() : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: game_server_fake SCENARIO.json\n";
    return 2;
  }
  // The same clock as the app's it serves (TRESMONTE_CLOCK, TRESMONTE_UTC_OFFSET).
  if (std::string error; !engine::ApplyClockEnvironment(error)) {
    std::cerr << "game_server_fake: " << error << "\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::cerr << "game_server_fake: cannot read " << argv[1] << "\n";
    return 2;
  }
  try {
    fakes::FakeGameServer server(nlohmann::json::parse(file));
    std::cout << server.BaseUrl() << std::endl;
    fakes::PrintLogUntilInputCloses([&server] {
      std::vector<std::string> lines;
      for (const auto& r : server.Requests()) {
        lines.push_back(r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query) + " " + std::to_string(r.status) +
                        SubmittedScore(r) + (r.fault.empty() ? "" : "  FAULT: " + r.fault));
      }
      return lines;
    });
  } catch (const std::exception& error) {
    std::cerr << "game_server_fake: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
