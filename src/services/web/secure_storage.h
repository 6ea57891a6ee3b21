#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

// Where the player's secrets (login token, web-account credentials) are kept. The platform's
// secure store plugs in here; until then they live in memory for the life of the process.
class SecureStorage {
public:
  virtual ~SecureStorage() = default;
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, const std::string& value) = 0;
  virtual void Delete(const std::string& key) = 0;
  // Makes earlier writes durable.
  virtual void Flush() = 0;
};

class InMemorySecureStorage : public SecureStorage {
public:
  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  void Delete(const std::string& key) override;
  void Flush() override { ++flushCount; }

  int flushCount = 0;

private:
  std::map<std::string, std::string> values_;
};
