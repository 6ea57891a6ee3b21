#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <openssl/evp.h>

// Password-based encryption: AES-256 in CBC mode with PKCS #7 padding, the key drawn from PBKDF2
// (HMAC-SHA1, 1000 iterations) of the password and a 20-character salt. Each Encrypt draws a fresh
// random IV and writes it before the ciphertext, so one plaintext never encrypts to the same bytes
// twice. One instance serves any thread; its operations run one at a time.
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

  static constexpr std::size_t kIvLength = 16;

  // The output is the 16-byte IV followed by the ciphertext.
  Result Encrypt(const std::vector<std::uint8_t>& input);
  // Reads the IV from the front of input. Fails on a wrong password or damaged or short data.
  Result Decrypt(const std::vector<std::uint8_t>& input);

private:
  Crypto(std::string pw, std::vector<std::uint8_t> salt);
  Result Run(EVP_CIPHER_CTX* transform, bool encrypt, const std::uint8_t* iv, const std::uint8_t* input,
             std::size_t size);

  std::mutex cryptLock;
  std::string pw;
  std::vector<std::uint8_t> salt;
  std::uint8_t key_[32] = {};
  // Kept and reset for each call rather than made anew.
  EVP_CIPHER_CTX* currentEncryptor = nullptr;
  EVP_CIPHER_CTX* currentDecryptor = nullptr;
};
