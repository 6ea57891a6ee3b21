#include "shell/save_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

void WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("write failed: ") + std::strerror(errno));
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

}  // namespace

std::string SaveSystem::EncodeLength(std::size_t length) {
  std::string prefix;
  do {
    auto group = static_cast<unsigned char>(length & 0x7F);
    length >>= 7;
    if (length) group |= 0x80;
    prefix.push_back(static_cast<char>(group));
  } while (length);
  return prefix;
}

void SaveSystem::WriteString(const std::string& path, std::string_view text) {
  const std::string temporary = path + ".tmp";
  int fd = -1;
  try {
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot write " + temporary + ": " + std::strerror(errno));
    const std::string prefix = EncodeLength(text.size());
    WriteAll(fd, prefix.data(), prefix.size());
    WriteAll(fd, text.data(), text.size());
    if (::fsync(fd) != 0) throw std::runtime_error("cannot flush " + temporary + ": " + std::strerror(errno));
    ::close(fd);
    fd = -1;
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) throw std::runtime_error("cannot replace " + path + ": " + error.message());
  } catch (const std::exception& error) {
    if (fd >= 0) ::close(fd);
    std::error_code ignored;
    fs::remove(temporary, ignored);
    LogManager::LogException(error);
  }
}

std::optional<std::string> SaveSystem::ReadString(const std::string& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return std::nullopt;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return std::nullopt;
    std::size_t length = 0;
    std::size_t at = 0;
    for (int shift = 0;; shift += 7) {
      if (at >= bytes.size() || shift > 28) throw std::runtime_error("bad length prefix");
      const auto group = static_cast<unsigned char>(bytes[at++]);
      length |= static_cast<std::size_t>(group & 0x7F) << shift;
      if (!(group & 0x80)) break;
    }
    if (length > bytes.size() - at) throw std::runtime_error("text shorter than its length prefix");
    return bytes.substr(at, length);
  } catch (const std::exception& caught) {
    LogLoadError(caught.what());
    return std::nullopt;
  }
}

void SaveSystem::LogLoadError(const std::string& inner) {
  LogManager::LogException(std::runtime_error("Error in save system"), inner);
}

void SaveSystem::Delete(const std::string& path) {
  try {
    if (!fs::exists(path)) {
      LogManager::LogError("File does not exist at " + path + ". Can not delete.");
      return;
    }
    fs::remove(path);
  } catch (const std::exception& error) {
    LogManager::LogException(error);
  }
}
