/*
 * Encrypts and decrypts byte buffers with a key derived once, in the constructor. Create checks
 * the salt and is the way to get an instance; Encrypt and Decrypt take the lock, make their
 * context on first use and pass the work to Run. Failures come back as a Result with ok false and
 * an error text, not as exceptions.
 */
#include "shell/crypto.h"

#include <openssl/err.h>
#include <openssl/rand.h>

namespace {

constexpr size_t kSaltLength = 20;

// The salt as ASCII, one byte per UTF-16 unit of the text, "?" for every unit outside ASCII.
std::vector<std::uint8_t> AsciiUnits(const std::string& text) {
  std::vector<std::uint8_t> units;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) {
      units.push_back(lead);
      ++i;
      continue;
    }
    // The lead byte gives the length of the UTF-8 sequence, so the two bytes C3 A9 yield one "?".
    // A stray continuation byte counts as a unit of its own.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    units.push_back('?');
    if (length == 4) units.push_back('?');  // outside the basic plane: two UTF-16 units
    i += length;
  }
  return units;
}

std::string OpenSslError() {
  const unsigned long code = ERR_get_error();
  // Empties the rest of OpenSSL's per-thread queue, so a later failure does not report an old
  // error.
  ERR_clear_error();
  if (code == 0) return "cipher failure";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return text;
}

}  // namespace

std::unique_ptr<Crypto> Crypto::Create(const std::string& pw, const std::string& salt,
                                       std::string* error) {
  std::vector<std::uint8_t> saltBytes = AsciiUnits(salt);
  if (saltBytes.size() != kSaltLength) {
    if (error) *error = "Invalid salt length. Must be 20";
    return nullptr;
  }
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<Crypto>(new Crypto(pw, std::move(saltBytes)));
}

Crypto::Crypto(std::string password, std::vector<std::uint8_t> saltBytes)
    : pw(std::move(password)), salt(std::move(saltBytes)) {
  // Reads the members, as the parameters have already been moved from.
  PKCS5_PBKDF2_HMAC_SHA1(pw.data(), static_cast<int>(pw.size()), salt.data(),
                         static_cast<int>(salt.size()), 1000, sizeof key_, key_);
}

Crypto::~Crypto() {
  EVP_CIPHER_CTX_free(currentEncryptor);
  EVP_CIPHER_CTX_free(currentDecryptor);
  // Unlike a plain memset, this wipe is not optimised away as a dead store.
  OPENSSL_cleanse(key_, sizeof key_);
}

Crypto::Result Crypto::Encrypt(const std::vector<std::uint8_t>& input) {
  // Held for the whole call, since a context carries the state of one operation at a time.
  std::lock_guard lock(cryptLock);
  if (!currentEncryptor) currentEncryptor = EVP_CIPHER_CTX_new();
  std::uint8_t iv[kIvLength];
  if (RAND_bytes(iv, sizeof iv) != 1) return {false, {}, OpenSslError()};
  Result result = Run(currentEncryptor, true, iv, input.data(), input.size());
  // Put in front only on success. A 19-byte input pads to 32 bytes and so returns 48.
  if (result.ok) result.bytes.insert(result.bytes.begin(), iv, iv + kIvLength);
  return result;
}

Crypto::Result Crypto::Decrypt(const std::vector<std::uint8_t>& input) {
  std::lock_guard lock(cryptLock);
  if (!currentDecryptor) currentDecryptor = EVP_CIPHER_CTX_new();
  // Exactly 16 bytes pass this check but leave no ciphertext, and the final step then fails.
  if (input.size() < kIvLength) return {false, {}, "input shorter than its IV"};
  return Run(currentDecryptor, false, input.data(), input.data() + kIvLength, input.size() - kIvLength);
}

Crypto::Result Crypto::Run(EVP_CIPHER_CTX* transform, bool encrypt, const std::uint8_t* iv,
                           const std::uint8_t* input, std::size_t size) {
  Result result;
  // OpenSSL takes the size as an int; the margin keeps the padded length within range too.
  if (size > static_cast<size_t>(INT32_MAX - 32)) {
    result.error = "input too large";
    return result;
  }
  // Setting key and IV anew clears whatever an earlier call, even a failed one, left in the
  // context. A context that could not be allocated also ends here.
  if (!transform ||
      EVP_CipherInit_ex(transform, EVP_aes_256_cbc(), nullptr, key_, iv, encrypt ? 1 : 0) != 1) {
    result.error = OpenSslError();
    return result;
  }
  // Padding adds 1 to 16 bytes, so one extra block is enough; the true length is set at the end.
  result.bytes.resize(size + 16);
  int written = 0;
  int finished = 0;
  if (EVP_CipherUpdate(transform, result.bytes.data(), &written, input, static_cast<int>(size)) != 1 ||
      EVP_CipherFinal_ex(transform, result.bytes.data() + written, &finished) != 1) {
    // Partly decrypted bytes are not handed out with a failure.
    result.bytes.clear();
    result.error = OpenSslError();
    return result;
  }
  result.bytes.resize(static_cast<size_t>(written + finished));
  result.ok = true;
  return result;
}
