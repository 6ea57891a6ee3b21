#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/stored_settings.h"

namespace engine {

// For tests of durability: in a child process opens the store at file, runs setUp, then
// write(i) for i = 0, 1, ... and is killed with SIGKILL mid-way; true when the child was
// killed (not finished).
inline bool KillWhileWriting(const std::filesystem::path& file, const std::function<void()>& setUp,
                             const std::function<void(int)>& write) {
  int ready[2];
  if (pipe(ready) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(ready[0]);
    StoredSettings::OpenAt(file);
    if (setUp) setUp();
    for (int i = 0; i < 1'000'000; ++i) {
      write(i);
      if (i == 0) (void)!::write(ready[1], "r", 1);
    }
    _exit(0);
  }
  close(ready[1]);
  char signal = 0;
  const bool started = read(ready[0], &signal, 1) == 1;
  close(ready[0]);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return started && WIFSIGNALED(status);
}

}  // namespace engine
