#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <openssl/evp.h>

// Password-based encryption: AES-256 in CBC mode with PKCS #7 padding, the key and IV drawn
// from PBKDF2 (HMAC-SHA1, 1000 iterations) of the password and a 20-character salt.
// One instance serves any thread; its operations run one at a time.
class Crypto {
public:
  struct Result {
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    std::string error;
  };

  // Nullptr, with error "Invalid salt length. Must be 20", unless the salt is 20 characters.
  static std::unique_ptr<Crypto> Create(const std::string& pw, const std::string& salt,
                                        std::string* error = nullptr);
  ~Crypto();
  Crypto(const Crypto&) = delete;
  Crypto& operator=(const Crypto&) = delete;

  Result Encrypt(const std::vector<std::uint8_t>& input);
  // Fails on a wrong password or damaged data (the padding does not check out).
  Result Decrypt(const std::vector<std::uint8_t>& input);

private:
  Crypto(std::string pw, std::vector<std::uint8_t> salt);
  Result Run(EVP_CIPHER_CTX* transform, bool encrypt, const std::vector<std::uint8_t>& input);

  std::mutex cryptLock;
  std::string pw;
  std::vector<std::uint8_t> salt;
  std::uint8_t key_[32] = {};
  std::uint8_t iv_[16] = {};
  // Kept and reset for each call rather than made anew.
  EVP_CIPHER_CTX* currentEncryptor = nullptr;
  EVP_CIPHER_CTX* currentDecryptor = nullptr;
};
