// The fake web service as a program: serves a scenario file until its standard input closes.
// Prints its origin and CA file on the first two lines, then one line per request it receives.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "fake_program.h"
#include "web_fake.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: web_fake SCENARIO.json\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::cerr << "web_fake: cannot read " << argv[1] << "\n";
    return 2;
  }
  try {
    fakes::FakeWebService service(fakes::FakeWebService::RoutesFromJson(nlohmann::json::parse(file)));
    std::cout << service.BaseUrl() << "\n" << service.CaFile().string() << std::endl;
    fakes::PrintLogUntilInputCloses([&service] {
      std::vector<std::string> lines;
      for (const auto& r : service.Requests()) {
        lines.push_back(r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query) + (r.body.empty() ? "" : " " + r.body) +
                        (r.fault.empty() ? "" : "  FAULT: " + r.fault));
      }
      return lines;
    });
  } catch (const std::exception& error) {
    std::cerr << "web_fake: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
