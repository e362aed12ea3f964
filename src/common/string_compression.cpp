/*
 * Packs text into Base64 and unpacks it again, with zlib doing the work in between. Both
 * directions prepare a stream, put it under a guard that frees zlib's state on every way out, and
 * pass it to one shared loop. That loop drives deflate or inflate through a function pointer and
 * gathers the output chunk by chunk until zlib reports the end.
 */
#include "common/string_compression.h"

#include "common/base64.h"

#include <array>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace helpers::string_compression {

namespace {

// A negative window size asks zlib for a stream without header and checksum.
constexpr int raw_window_bits = -MAX_WBITS;
constexpr int memory_level = 8;
constexpr std::size_t chunk_size = std::size_t{16} * 1024;

using stream_guard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// zlib reads straight from `input`, which must therefore stay alive until the call returns.
std::string run_to_end(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, chunk_size> chunk{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk_size;
        status = step(&stream, flush);
        // When the input ends too early, inflate can make no more progress and returns
        // Z_BUF_ERROR, which ends the loop here.
        if (status != Z_OK && status != Z_STREAM_END)
            throw std::runtime_error("The Deflate stream is damaged or cut short.");
        // `avail_out` is the room left over: with 4096 of 16384 bytes still free, 12288 are
        // appended.
        output.append(chunk.data(), chunk_size - stream.avail_out);
        // Checked after each chunk, so the output passes the limit by one chunk at most.
        if (output.size() > max_decompressed_size)
            throw std::runtime_error("The Deflate stream is too large.");
    }
    return output;
}

} // namespace

std::string compress(std::string_view text)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, raw_window_bits, memory_level, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Compression could not start.");
    const stream_guard guard(&stream, deflateEnd);
    return base64::encode(run_to_end(stream, deflate, Z_FINISH, text));
}

std::string decompress(std::string_view compressed_text)
{
    z_stream stream{};
    if (inflateInit2(&stream, raw_window_bits) != Z_OK)
        throw std::runtime_error("Decompression could not start.");
    const stream_guard guard(&stream, inflateEnd);
    return run_to_end(stream, inflate, Z_NO_FLUSH, base64::decode(compressed_text));
}

} // namespace helpers::string_compression
