/*
 * Wraps OpenSSL for random bytes, SHA-256 digests and password hashes, with results as lower-case
 * hexadecimal except for raw random bytes. A password hash is one line of four fields: scheme,
 * iterations, salt and key. Checking a password reads those fields back and derives the key again.
 */
#include "services/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <sstream>
#include <stdexcept>

namespace services::crypto {

namespace {

constexpr char password_scheme[] = "pbkdf2-sha256";
constexpr int password_iterations = 600'000;
constexpr std::size_t salt_bytes = 16;

unsigned char* bytes_of(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

unsigned char const* bytes_of(std::string_view text)
{
    return reinterpret_cast<unsigned char const*>(text.data());
}

void check(int status)
{
    // These OpenSSL calls return 1 for success; RAND_bytes can also return -1, so testing for 0
    // would not be enough.
    if (status != 1)
        throw std::runtime_error("The cryptography library reported a failure");
}

std::string to_hex(std::string_view bytes)
{
    std::string hex;
    // The unsigned type keeps bytes from 0x80 up from turning negative; the width of 2 keeps a
    // leading zero, as in "0a" for 10.
    for (unsigned char const byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string derive(std::string_view password, std::string_view salt, int iterations)
{
    std::string key(SHA256_DIGEST_LENGTH, '\0');
    check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytes_of(salt),
        static_cast<int>(salt.size()), iterations, EVP_sha256(), SHA256_DIGEST_LENGTH, bytes_of(key)));
    return to_hex(key);
}

} // namespace

std::string random_bytes(std::size_t count)
{
    std::string bytes(count, '\0');
    check(RAND_bytes(bytes_of(bytes), static_cast<int>(count)));
    return bytes;
}

std::string random_hex(std::size_t byte_count)
{
    return to_hex(random_bytes(byte_count));
}

std::string sha256_hex(std::string_view text)
{
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    check(EVP_Digest(text.data(), text.size(), bytes_of(digest), nullptr, EVP_sha256(), nullptr));
    return to_hex(digest);
}

std::string hash_password(std::string_view password)
{
    // The 16 bytes become 32 digits, and that text itself is the salt given to derive(), not the
    // bytes behind it.
    auto const salt = random_hex(salt_bytes);
    return fmt::format(
        "{} {} {} {}", password_scheme, password_iterations, salt, derive(password, salt, password_iterations));
}

bool matches_password_hash(std::string_view password, std::string_view stored_hash)
{
    std::istringstream fields{std::string(stored_hash)};
    std::string scheme;
    int iterations = 0;
    std::string salt;
    std::string expected;
    // Fewer than four fields, or a count that is no number, fails the read and so matches nothing.
    if (!(fields >> scheme >> iterations >> salt >> expected) || scheme != password_scheme || iterations < 1)
        return false;
    // Uses the stored iteration count, so hashes made before a change of password_iterations still
    // match.
    auto const actual = derive(password, salt, iterations);
    // The sizes are compared first because CRYPTO_memcmp reads the same length from both; its time
    // does not depend on where they differ.
    return actual.size() == expected.size() && CRYPTO_memcmp(actual.data(), expected.data(), actual.size()) == 0;
}

} // namespace services::crypto
