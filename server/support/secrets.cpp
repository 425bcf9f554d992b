/*
 * Turns random bytes and digests into lower-case hex, and passwords into self-describing hash
 * strings. StartSecrets must have succeeded before the rest is used.
 */
#include "server/support/secrets.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace happo {
namespace {

constexpr std::size_t TokenBytes = 32;
constexpr unsigned PasswordPasses = 2;
constexpr std::size_t PasswordMemory = 19 << 20;

std::string Hex(std::span<const unsigned char> bytes) {
  std::string hex(bytes.size() * 2, '\0');
  // The extra byte is for the terminating zero, which lands on the string's own terminator.
  sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
  return hex;
}

}  // namespace

void StartSecrets() {
  // A repeated start returns 1, so only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  return Hex(random);
}

// 32 bytes become 64 hex digits.
std::string NewToken() { return RandomHex(TokenBytes); }

std::string Digest(std::string_view secret) {
  std::array<unsigned char, crypto_generichash_BYTES> digest;
  crypto_generichash(digest.data(), digest.size(),
                     reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr,
                     0);
  return Hex(digest);
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The sizes must agree first, since sodium_memcmp reads a.size() bytes from both. Its time does
  // not depend on where they differ.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password) {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), PasswordPasses, PasswordMemory,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("no memory to hash a password");
  }
  // The string carries its salt and costs, so PasswordMatches needs neither constant.
  return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace happo
