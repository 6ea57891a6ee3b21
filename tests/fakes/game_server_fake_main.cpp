// The game-server fake as a program: serves a scenario file until its standard input closes.
// Prints its origin on the first line, then one line per request it receives.
#include <atomic>
#include <fstream>
#include <iostream>
#include <thread>

#include "game_server_fake.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: game_server_fake SCENARIO.json\n";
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
    std::size_t printed = 0;
    std::atomic<bool> inputClosed = false;
    std::thread reader([&inputClosed] {
      std::string line;
      while (std::getline(std::cin, line)) {
      }
      inputClosed = true;
    });
    for (bool last = false; !last;) {
      last = inputClosed;
      const auto requests = server.Requests();
      for (; printed < requests.size(); ++printed) {
        const auto& r = requests[printed];
        std::cout << r.method << " " << r.path << (r.query.empty() ? "" : "?" + r.query) << " " << r.status
                  << (r.fault.empty() ? "" : "  FAULT: " + r.fault) << std::endl;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    reader.join();
  } catch (const std::exception& error) {
    std::cerr << "game_server_fake: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
