/*
 * Replaces a file in one step: the bytes go to a uniquely named temporary file, are flushed, and
 * then take the target's name by rename. The target is not touched before the rename, so an
 * earlier failure leaves it as it was.
 */
#include "engine/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// One write may take fewer bytes than asked, so the loop advances by what was taken: 4 of 10
// written leaves 6. An interrupted call is simply repeated.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  // Unique per write, so two threads writing one name never share a temporary file.
  static std::atomic<unsigned long> counter{0};
  // Staying in the target's folder keeps both names on one file system, which rename needs. The
  // process id separates processes, the counter separates writes within one.
  return path.string() + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  std::error_code folderError;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), folderError);
  if (folderError) {
    error = "cannot create " + path.parent_path().string() + ": " + folderError.message();
    return false;
  }
  const std::filesystem::path temporary = TemporaryBeside(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
    return false;
  }
  // The flush must come before the rename, or a crash could leave the new name on incomplete data.
  const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // Saved at once because close may overwrite errno before the message is built.
  const int savedErrno = errno;
  ::close(fd);
  std::error_code renameError;
  if (written) std::filesystem::rename(temporary, path, renameError);
  if (!written || renameError) {
    error = written ? "cannot replace " + path.string() + ": " + renameError.message()
                    : "cannot write " + temporary.string() + ": " + std::strerror(savedErrno);
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

}  // namespace engine
