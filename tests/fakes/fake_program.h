#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace fakes {

// A fake as a program serves until its standard input closes; meanwhile every new line of its
// request log is printed as it comes, and the rest once the input has closed.
inline void PrintLogUntilInputCloses(const std::function<std::vector<std::string>()>& logLines) {
  std::atomic<bool> inputClosed = false;
  std::thread reader([&inputClosed] {
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    inputClosed = true;
  });
  std::size_t printed = 0;
  for (bool last = false; !last;) {
    last = inputClosed;
    const std::vector<std::string> lines = logLines();
    for (; printed < lines.size(); ++printed) std::cout << lines[printed] << std::endl;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  reader.join();
}

}  // namespace fakes
