/*
 * Keeps stored values in a container owned by the object; reading an absent key returns nullopt
 * and adds no entry.
 */
#include "services/web/secure_storage.h"

std::optional<std::string> InMemorySecureStorage::Get(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void InMemorySecureStorage::Set(const std::string& key, const std::string& value) {
  values_[key] = value;
}

void InMemorySecureStorage::Delete(const std::string& key) { values_.erase(key); }
