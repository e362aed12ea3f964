/*
 * Converts between bytes and Base64 with OpenSSL's block functions, which write into strings sized
 * beforehand. Decoding strips white space and checks the shape itself before OpenSSL sees the
 * text.
 */
#include "common/base64.h"

#include <algorithm>
#include <openssl/evp.h>
#include <stdexcept>

namespace base64 {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view white_space = " \t\r\n";
constexpr std::size_t bytes_per_group = 3;
constexpr std::size_t letters_per_group = 4;
constexpr std::size_t max_padding = 2;

} // namespace

std::string encode(std::string_view bytes)
{
    // Rounds up to whole groups: 4 bytes make 2 groups, so 8 letters. OpenSSL also writes a
    // closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + bytes_per_group - 1) / bytes_per_group * letters_per_group, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
        static_cast<int>(bytes.size()));
    return text;
}

std::string decode(std::string_view text)
{
    std::string letters(text);
    std::erase_if(letters, [](char letter) { return white_space.find(letter) != std::string_view::npos; });

    // OpenSSL accepts padding anywhere and counts it as data, so the shape is checked here.
    const std::size_t data_size = std::min(letters.find_first_not_of(alphabet), letters.size());
    const std::size_t padding = letters.size() - data_size;
    if (letters.size() % letters_per_group != 0 || padding > max_padding
        || letters.find_first_not_of('=', data_size) != std::string::npos)
        throw std::runtime_error("The text is not valid Base64.");

    std::string bytes(letters.size() / letters_per_group * bytes_per_group, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
        reinterpret_cast<const unsigned char*>(letters.data()), static_cast<int>(letters.size()));
    // OpenSSL decodes padding as zero bytes, which are cut off here: "TQ==" gives 3 bytes, loses 2
    // and leaves "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace base64
