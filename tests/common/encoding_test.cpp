/*
 * Checks compression, base64 and encryption against results of other tools as well as by round
 * trip, and checks that bad input ends in std::runtime_error instead of wrong text. The cipher
 * tests share global settings, which their fixture changes and puts back.
 */
#include "common/base64.h"
#include "common/encryption_helper.h"
#include "common/string_compression.h"
#include "engine/lifetime.h"
#include "engine/runtime.h"
#include "services/settings.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

using helpers::string_compression::compress;
using helpers::string_compression::decompress;

TEST(compression, any_text_comes_back)
{
    // Random bytes, zeros among them, hardly compress, the opposite of the repeated letter. The
    // generator's default seed makes them the same in each run.
    std::string noise(100'000, '\0');
    std::generate(noise.begin(), noise.end(), std::minstd_rand());
    for (const std::string& text : {std::string(), std::string("энергия"), std::string(100'000, 'x'), noise})
        EXPECT_EQ(decompress(compress(text)), text);
}

TEST(compression, a_raw_stream_of_another_encoder_is_read)
{
    // The line break inside the base64 text has to be skipped.
    EXPECT_EQ(decompress("SyzJzy1W\nSESQAA=="), "atoms atoms atoms");
}

TEST(compression, damaged_and_oversized_input_is_an_error)
{
    // In turn: too few bits for a byte, data after padding, too much padding, padding alone, and
    // characters of the URL alphabet.
    for (const char* text : {"A", "AA=A", "A===", "====", "AA-_"})
        EXPECT_THROW(base64::decode(text), std::runtime_error) << text;
    // The last one is the beginning of the stream read above, cut short.
    for (const char* text : {"", "////", "SyzJzy1W"})
        EXPECT_THROW(decompress(text), std::runtime_error) << text;

    // One repeated character packs very small, so the limit has to apply to the unpacked size.
    // This text is one byte over it.
    const std::string bomb = compress(std::string(helpers::string_compression::max_decompressed_size + 1, '0'));
    EXPECT_THROW(decompress(bomb), std::runtime_error);
}

class cipher : public testing::Test {
protected:
    cipher()
    {
        services::settings().cipher_pass_phrase = "secret";
        services::settings().cipher_salt = "thirteen-byte";
    }

    engine::runtime runtime;
    // Members are initialised before the constructor body runs, so the copy is taken before the
    // settings change. The guard puts it back when the fixture is destroyed.
    engine::scope_guard restore_settings{[saved = services::settings()] { services::settings() = saved; }};

    // The key and vector are the 48 bytes of `openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt iter:1000
    // -kdfopt pass:secret -kdfopt salt:thirteen-byte PBKDF2`; the text went through `iconv -t UTF-16LE` and
    // `openssl enc -aes-256-cbc -a -A -K KEY -iv VECTOR`.
    const std::string clear = "Energy: энергия 🌌 and more";
    // The text is 27 UTF-16 units, as the emoji takes two. Those 54 bytes are padded to 64, which
    // makes 88 base64 characters.
    std::string encrypted = "EO9SveIIMqq4tl+QIot6f6OaoePWSbkzO6JlVOHo80Nm+a8zN9x5F0ZDMRPy9WKWHXsjnNc1zmzedS/b6U+ZTA==";
};

TEST_F(cipher, agrees_with_the_openssl_command)
{
    EXPECT_EQ(encryption_helper::encrypt(clear), encrypted);
    // Even an empty text gives one full block of padding, 16 bytes.
    EXPECT_EQ(encryption_helper::encrypt(""), "/1KijJARsGzmnw+W3h1jew==");
    EXPECT_EQ(encryption_helper::decrypt("/1KijJARsGzmnw+W3h1jew=="), "");

    // A space must be read as a plus, since form decoding of a URL turns one into the other.
    std::replace(encrypted.begin(), encrypted.end(), '+', ' ');
    EXPECT_EQ(encryption_helper::decrypt(encrypted), clear);
}

TEST_F(cipher, a_damaged_text_or_another_key_is_an_error)
{
    // Dropping four characters removes three bytes, and the remaining 61 are not a whole number of
    // 16-byte blocks.
    EXPECT_THROW(encryption_helper::decrypt(encrypted.substr(4)), std::runtime_error);
    // The byte is not valid UTF-8, so it cannot be turned into UTF-16.
    EXPECT_THROW(encryption_helper::encrypt("\xFF"), std::runtime_error);
    // The pass phrase must be read on each call; a key kept from earlier would still decrypt the
    // text.
    services::settings().cipher_pass_phrase = "public";
    EXPECT_THROW(encryption_helper::decrypt(encrypted), std::runtime_error);
}

} // namespace
