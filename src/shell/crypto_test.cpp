#include "shell/crypto.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

const std::string kSalt = "0123456789abcdefghij";

TEST(Crypto, SaltMustBeTwentyCharacters) {
  for (const std::string& salt : {std::string(19, 's'), std::string(21, 's'), std::string()}) {
    std::string error;
    EXPECT_EQ(Crypto::Create("pw", salt, &error), nullptr) << salt.size();
    EXPECT_EQ(error, "Invalid salt length. Must be 20");
  }
  // Counted in characters: one non-ASCII character is one of the twenty.
  EXPECT_NE(Crypto::Create("pw", "\xC3\xA9" + std::string(19, 's')), nullptr);
}

TEST(Crypto, DecryptsWithTheKeyDerivedFromPasswordAndSalt) {
  auto crypto = Crypto::Create("correct horse", kSalt);
  ASSERT_NE(crypto, nullptr);
  // An IV and ciphertext made by an independent AES-256-CBC of the PBKDF2-derived key.
  const auto known = FromHex("df5d25461a27cc5b9c83297c671d0d13"
                             "75a5275c355fc09d13cc7a4033cf26324209063baa215d7f48310e9d012e030b");
  const auto decrypted = crypto->Decrypt(known);
  ASSERT_TRUE(decrypted.ok) << decrypted.error;
  EXPECT_EQ(decrypted.bytes, Bytes("Tresmonte save data"));
}

TEST(Crypto, EachEncryptionDrawsItsOwnIv) {
  auto crypto = Crypto::Create("correct horse", kSalt);
  const auto first = crypto->Encrypt(Bytes("Tresmonte save data"));
  const auto second = crypto->Encrypt(Bytes("Tresmonte save data"));
  ASSERT_TRUE(first.ok && second.ok);
  EXPECT_EQ(first.bytes.size(), Crypto::kIvLength + 32);
  EXPECT_NE(first.bytes, second.bytes);
  // The IVs differ, not only the ciphertexts.
  EXPECT_NE(std::vector(first.bytes.begin(), first.bytes.begin() + 16),
            std::vector(second.bytes.begin(), second.bytes.begin() + 16));
  EXPECT_EQ(crypto->Decrypt(first.bytes).bytes, Bytes("Tresmonte save data"));
  EXPECT_EQ(crypto->Decrypt(second.bytes).bytes, Bytes("Tresmonte save data"));
}

TEST(Crypto, InstancesWithTheSameSecretsReadEachOther) {
  auto writer = Crypto::Create("correct horse", kSalt);
  auto reader = Crypto::Create("correct horse", kSalt);
  for (const std::string& text : {std::string(), std::string("x"), std::string(16, 'b'), std::string(1000, 'c')}) {
    const auto encrypted = writer->Encrypt(Bytes(text));
    ASSERT_TRUE(encrypted.ok);
    EXPECT_EQ(encrypted.bytes.size() % 16, 0u);
    EXPECT_GT(encrypted.bytes.size(), Crypto::kIvLength);
    const auto decrypted = reader->Decrypt(encrypted.bytes);
    ASSERT_TRUE(decrypted.ok) << decrypted.error;
    EXPECT_EQ(decrypted.bytes, Bytes(text));
  }
}

TEST(Crypto, WrongPasswordOrDamagedDataFailsAsAValue) {
  auto writer = Crypto::Create("correct horse", kSalt);
  auto wrong = Crypto::Create("battery staple", kSalt);
  const auto encrypted = writer->Encrypt(Bytes("Tresmonte save data"));
  // Without a MAC a wrong key is caught by the padding, which a random IV passes now and then:
  // what must hold is that it never yields the plaintext, and that a failure is a value.
  const auto byWrong = wrong->Decrypt(encrypted.bytes);
  if (byWrong.ok) {
    EXPECT_NE(byWrong.bytes, Bytes("Tresmonte save data"));
  } else {
    EXPECT_FALSE(byWrong.error.empty());
    EXPECT_TRUE(byWrong.bytes.empty());
  }

  auto truncated = encrypted.bytes;
  truncated.pop_back();
  EXPECT_FALSE(writer->Decrypt(truncated).ok);
  // Shorter than the IV itself, or the IV alone.
  EXPECT_FALSE(writer->Decrypt(std::vector<std::uint8_t>(15, 0)).ok);
  EXPECT_FALSE(writer->Decrypt(std::vector<std::uint8_t>(encrypted.bytes.begin(), encrypted.bytes.begin() + 16)).ok);
  // The failure leaves the instance usable.
  EXPECT_TRUE(writer->Decrypt(encrypted.bytes).ok);
}

}  // namespace
