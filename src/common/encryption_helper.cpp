/*
 * Encrypts and decrypts text along one path in two directions. Encrypting recodes UTF-8 to
 * UTF-16LE, runs the cipher and writes Base64; decrypting undoes these steps in reverse order. The
 * key and vector are derived again from the settings on each run, so both directions need the same
 * pass phrase and salt. Failures of iconv and OpenSSL end in require, which throws.
 */
#include "common/encryption_helper.h"

#include "common/base64.h"
#include "services/settings.h"

#include <algorithm>
#include <array>
#include <iconv.h>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace encryption_helper {

namespace {

constexpr int key_size = 32;
constexpr int block_size = 16;
// Part of the format: another count derives another key, and existing texts could no longer be
// decrypted.
constexpr int key_iterations = 1000;

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum direction { decrypting = 0, encrypting = 1 };

void require(bool succeeded, const char* message)
{
    if (!succeeded)
        throw std::runtime_error(message);
}

const unsigned char* bytes_of(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Between UTF-8 and UTF-16, neither of which is more than twice the size of the other.
std::string recode(std::string input, const char* from, const char* to)
{
    const iconv_t converter = iconv_open(to, from);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as this very pointer value.
    require(converter != reinterpret_cast<iconv_t>(-1), "The system cannot convert between UTF-8 and UTF-16.");

    std::string output(input.size() * 2, '\0');
    char* next_input = input.data();
    char* next_output = output.data();
    std::size_t input_left = input.size();
    std::size_t output_left = output.size();
    // The result is judged by the input left over, since iconv stops at a malformed or incomplete
    // sequence. The converter is closed before that check, which may throw.
    iconv(converter, &next_input, &input_left, &next_output, &output_left);
    iconv_close(converter);

    require(input_left == 0, "The text is not valid Unicode.");
    output.resize(output.size() - output_left);
    return output;
}

std::array<unsigned char, key_size + block_size> derive_key_and_vector()
{
    const std::string& phrase = services::settings().cipher_pass_phrase;
    const std::string& salt = services::settings().cipher_salt;
    // One derivation fills all 48 bytes: the first 32 are the key, the last 16 the initialisation
    // vector.
    std::array<unsigned char, key_size + block_size> secret{};
    require(PKCS5_PBKDF2_HMAC_SHA1(phrase.data(), static_cast<int>(phrase.size()), bytes_of(salt),
                static_cast<int>(salt.size()), key_iterations, static_cast<int>(secret.size()), secret.data()),
        "The key could not be derived.");
    return secret;
}

std::string run_cipher(std::string_view input, direction way)
{
    const auto secret = derive_key_and_vector();
    // The smart pointer frees the context also when a require below throws.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    require(cipher
            && EVP_CipherInit_ex(
                cipher.get(), EVP_aes_256_cbc(), nullptr, secret.data(), secret.data() + key_size, way),
        "The cipher could not start.");

    // Padding adds 1 to 16 bytes when encrypting, so 32 bytes become 48; the spare block leaves
    // room for it.
    std::string output(input.size() + block_size, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int body_size = 0;
    int tail_size = 0;
    // The final call must come second, as it writes the last block behind the body_size bytes of
    // the first. When decrypting it also checks the padding, and fails if that is malformed.
    require(EVP_CipherUpdate(cipher.get(), out, &body_size, bytes_of(input), static_cast<int>(input.size()))
            && EVP_CipherFinal_ex(cipher.get(), out + body_size, &tail_size),
        "The text is damaged or was encrypted with another key.");
    output.resize(static_cast<std::size_t>(body_size) + static_cast<std::size_t>(tail_size));
    return output;
}

} // namespace

std::string encrypt(std::string_view clear_text)
{
    return base64::encode(run_cipher(recode(std::string(clear_text), "UTF-8", "UTF-16LE"), encrypting));
}

std::string decrypt(std::string cipher_text)
{
    // URL decoding on the way here turns every plus into a blank.
    std::replace(cipher_text.begin(), cipher_text.end(), ' ', '+');
    return recode(run_cipher(base64::decode(cipher_text), decrypting), "UTF-16LE", "UTF-8");
}

} // namespace encryption_helper
