#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace services::crypto {

// Bytes from the system's secure generator.
std::string random_bytes(std::size_t count);
// Twice as many lower-case hexadecimal digits as there are bytes.
std::string random_hex(std::size_t byte_count);

std::string sha256_hex(std::string_view text);

// A salted, deliberately slow hash that carries its own parameters, fit to be stored.
std::string hash_password(std::string_view password);
bool matches_password_hash(std::string_view password, std::string_view stored_hash);

} // namespace services::crypto
