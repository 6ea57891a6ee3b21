#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

// The platform's store for secrets: login tokens, account credentials, game-server ids.
class SecureStore {
public:
  virtual ~SecureStore() = default;
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, const std::string& value) = 0;
  virtual void Delete(const std::string& key) = 0;
  // Makes earlier writes durable.
  virtual void Flush() = 0;
};

// Secrets for the life of the process only (tests, a run without a user folder).
class InMemorySecureStore : public SecureStore {
public:
  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  void Delete(const std::string& key) override;
  void Flush() override { ++flushCount; }

  int flushCount = 0;

private:
  std::map<std::string, std::string> values_;
};

// The desktop's store: one file only its user may read or write (mode 0600), replaced whole by a
// rename on each flush. A file that cannot be read is moved aside, logged, and the store starts
// empty, so a damaged file never blocks sign-in and nothing of it is lost.
class FileSecureStore : public SecureStore {
public:
  // Tokens and ids fill a few kilobytes; a larger file is no store of ours and is moved aside.
  static constexpr std::size_t kMaxFileBytes = 256 * 1024;

  explicit FileSecureStore(std::filesystem::path file);

  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  void Delete(const std::string& key) override;
  void Flush() override;

  const std::filesystem::path& File() const { return file_; }

private:
  void Load();

  std::filesystem::path file_;
  std::map<std::string, std::string> values_;
  bool dirty_ = false;
};

}  // namespace platform
