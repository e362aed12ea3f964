/*
 * Reads the WAV files straight from the source tree, without the engine, and judges the samples
 * themselves. The reader turns a file into a list of integers; the helpers then measure its peak
 * or the smoothness of a span. Effects must be audible, keep headroom and be nearly silent at both
 * ends, while music must also join its end to its start without a click.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int full_scale = 32767;
constexpr int sample_rate = 22050;

// Reads a mono 16-bit WAV file with the plain 44-byte header that tools/sounds writes.
std::vector<int> read_samples(const std::string& asset)
{
    constexpr std::size_t header_size = 44;
    std::ifstream file(std::string(VELMORA_SOURCE_DIR) + "/assets/" + asset + ".wav", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    const auto word = [&](std::size_t at) {
        // Puts the low byte first: 0x22 and 0x56 give 0x5622, which is 22050. Without the casts a
        // byte of 0x80 or more could count as negative and spoil the sum.
        return static_cast<unsigned char>(bytes.at(at)) | static_cast<unsigned char>(bytes.at(at + 1)) << 8;
    };

    // The size is tested first because substr throws when the text is shorter than 36 bytes. A
    // file that cannot be opened reads as empty and ends here too.
    if (bytes.size() <= header_size || !bytes.starts_with("RIFF") || bytes.substr(36, 4) != "data")
        throw std::runtime_error(asset + " is missing or is not a WAV file");
    if (word(22) != 1 || word(24) != sample_rate || word(34) != 16)
        throw std::runtime_error(asset + " is not mono, 16-bit and at the expected rate");

    std::vector<int> samples;
    for (std::size_t at = header_size; at < bytes.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(word(at)));
    return samples;
}

// The music and an effect play at once, so neither may come near full scale.
void expect_audible_with_headroom(const std::vector<int>& samples)
{
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    // The samples are held as int, so negating -32768 does not overflow.
    const int peak = std::max(-*lowest, *highest);
    // The peak must lie between 3276 and 19660, both excluded.
    EXPECT_GT(peak, full_scale / 10);
    EXPECT_LT(peak, full_scale * 6 / 10);
}

// The sharpest change of slope within a span of a loop. A click is a bend sharper than those around it.
int sharpest_bend(const std::vector<int>& loop, int first, int last)
{
    const int size = static_cast<int>(loop.size());
    // Wraps around the ends: index -1 is the last sample, and an index equal to the size is the
    // first.
    const auto at = [&](int index) { return loop[static_cast<std::size_t>((index + size) % size)]; };
    int sharpest = 0;
    // A steady slope such as 10, 20, 30 gives 0, while the peak 10, 20, 10 gives 20.
    for (int i = first; i <= last; ++i)
        sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    return sharpest;
}

TEST(sound, effects_do_not_clip_and_start_and_end_in_silence)
{
    for (const std::string name :
        {"button_click", "quenvate", "activate_disaster", "energy_0", "energy_1", "energy_2", "energy_3", "reset",
            "store_buy", "warp", "time_travel", "black_hole", "upgrade_button", "villain_button"}) {
        SCOPED_TRACE(name);
        const auto samples = read_samples("sounds/" + name);
        expect_audible_with_headroom(samples);
        // The limit comes to 32, so the first and last samples must be within 31 of zero.
        EXPECT_LT(std::abs(samples.front()), full_scale / 1000);
        EXPECT_LT(std::abs(samples.back()), full_scale / 1000);
    }
}

TEST(sound, music_is_long_does_not_clip_and_loops_without_a_click)
{
    // A twentieth of a second, which is 1102 samples.
    constexpr int neighbourhood = sample_rate / 20;
    for (const std::string universe : {"0", "1", "2"}) {
        SCOPED_TRACE(universe);
        const auto loop = read_samples("worlds/" + universe + "/music");
        ASSERT_GE(std::ssize(loop), 30 * sample_rate);
        expect_audible_with_headroom(loop);

        // The spans leave out -1 and 0, the two places where a bend takes in samples from both
        // sides of the join. Including them would compare the join with itself.
        const int nearby = std::max(sharpest_bend(loop, -neighbourhood, -2), sharpest_bend(loop, 1, neighbourhood));
        EXPECT_LE(sharpest_bend(loop, -1, 0), nearby);
    }
}

} // namespace
