// Random tokens, their digests and password hashes, all by libsodium.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace happo {

// Once, before anything else here.
void StartSecrets();

std::string RandomHex(std::size_t bytes);
std::string NewToken();

// What is stored in place of a token, so that a copy of the database logs nobody in.
std::string Digest(std::string_view secret);

bool SameSecret(std::string_view a, std::string_view b);

// Argon2id: slow and 19 MiB a call, by design.
std::string HashPassword(std::string_view password);
bool PasswordMatches(const std::string& hash, std::string_view password);

}  // namespace happo
