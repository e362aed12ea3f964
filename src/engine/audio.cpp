/*
 * Plays WAV clips through pooled Qt sound effects, and times each playing by the unscaled frame
 * clock rather than by the device. The process-wide mixer holds the measured lengths, the spare
 * effects and the effects in use. An audio_source takes an effect from it when a device is
 * present, and its playback gives the effect back on destruction.
 */
#include "engine/audio.h"

#include "engine/clock.h"
#include "engine/detail/frame_loop.h"
#include "engine/detail/node.h"
#include "engine/lifetime.h"
#include "engine/resources.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtEndian>
#include <set>

namespace engine {

namespace {

QString file_of(audio_clip const& clip)
{
    return detail::to_qt(resources::locate(clip.path + ".wav"));
}

double read_length(audio_clip const& clip)
{
    constexpr int header_size = 44;
    constexpr int byte_rate_offset = 28;
    QFile file(file_of(clip));
    auto const header = file.open(QFile::ReadOnly) ? file.read(header_size) : QByteArray();
    if (header.size() < header_size || !header.startsWith("RIFF"))
        return 0;
    // Everything past the 44-byte header counts as sound: a file of 352844 bytes at 176400 bytes
    // per second lasts 2 seconds.
    auto const bytes_per_second = qFromLittleEndian<quint32>(header.data() + byte_rate_offset);
    return bytes_per_second > 0 ? static_cast<double>(file.size() - header_size) / bytes_per_second : 0;
}

// Hands out sound effects and takes them back for the next playing of their clip, since loading one takes a while.
struct mixer {
    std::map<std::string, double> lengths;
    std::multimap<std::string, std::unique_ptr<QSoundEffect>> idle;
    std::set<QSoundEffect*> sounding;
    signal<audio_clip const&> on_played;
    bool is_silenced = false;
    bool const has_device = detail::is_on_screen() && !QMediaDevices::audioOutputs().isEmpty();

    std::unique_ptr<QSoundEffect> take(audio_clip const& clip)
    {
        // Takes the spare out of the pool, so two playings of one clip never share an effect.
        auto spare = idle.extract(clip.path);
        auto effect = spare ? std::move(spare.mapped()) : std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(file_of(clip)));
        // Needed for spares too, since silence_audio reaches only the effects in use and a spare
        // may carry an older setting.
        effect->setMuted(is_silenced);
        sounding.insert(effect.get());
        return effect;
    }

    void give_back(audio_clip const& clip, std::unique_ptr<QSoundEffect> effect)
    {
        constexpr std::size_t most_spares = 4;
        // Before the effect can be destroyed below, or silence_audio would follow a dangling
        // pointer.
        sounding.erase(effect.get());
        // A looping effect, or a fifth spare of one clip, is not pooled and is destroyed on
        // return.
        if (effect->loopCount() == 1 && idle.count(clip.path) < most_spares)
            idle.emplace(clip.path, std::move(effect));
    }
};

} // namespace

struct audio_source::playback {
    audio_clip clip;
    double end_time = 0;
    float volume = 1;
    std::unique_ptr<QSoundEffect> effect;

    // An effect that is past its end is left to ring out, since the device is a little behind the game.
    ~playback()
    {
        if (effect && time::unscaled_now() < end_time)
            effect->stop();
        if (effect)
            process_wide<mixer>().give_back(clip, std::move(effect));
    }
};

double audio_clip::length() const
{
    // A new entry starts at 0, and a failed read stores 0 as well, so each path is measured once
    // per process.
    auto const [entry, is_new] = process_wide<mixer>().lengths.try_emplace(path);
    if (is_new)
        entry->second = read_length(*this);
    return entry->second;
}

audio_source::audio_source(audio_clip clip, bool loop, float volume)
    : m_playback(std::make_unique<playback>(std::move(clip), 0.0, volume))
{
    auto const& played = m_playback->clip;
    // The end time stays 0 here, so the source counts as finished from the start and on_played is
    // not sent. An empty path passes without a log entry.
    if (!played) {
        if (!played.path.empty())
            log::missing("sound", played.path);
        return;
    }
    // A loop never runs out by itself: only stop, which sets the end time to 0, or destruction
    // ends it.
    m_playback->end_time = loop ? std::numeric_limits<double>::infinity() : time::unscaled_now() + played.length();
    auto& output = process_wide<mixer>();
    if (output.has_device) {
        m_playback->effect = output.take(played);
        m_playback->effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        m_playback->effect->setVolume(volume);
        m_playback->effect->play();
    }
    output.on_played.send(played);
}

// Defaulted here, where playback is a complete type that unique_ptr can delete. A moved-from
// source has no playback and can only be assigned to or destroyed.
audio_source::audio_source(audio_source&&) noexcept = default;
audio_source& audio_source::operator=(audio_source&&) noexcept = default;
audio_source::~audio_source() = default;

audio_clip const& audio_source::clip() const
{
    return m_playback->clip;
}
bool audio_source::is_playing() const
{
    return time::unscaled_now() < m_playback->end_time;
}
float audio_source::volume() const
{
    return m_playback->volume;
}

void audio_source::set_volume(float volume)
{
    m_playback->volume = volume;
    if (m_playback->effect)
        m_playback->effect->setVolume(volume);
}

void audio_source::stop()
{
    m_playback->end_time = 0;
    if (m_playback->effect)
        m_playback->effect->stop();
}

signal<audio_clip const&>& on_clip_played()
{
    return process_wide<mixer>().on_played;
}

void detail::silence_audio(bool silence)
{
    auto& output = process_wide<mixer>();
    output.is_silenced = silence;
    for (auto* effect : output.sounding)
        effect->setMuted(silence);
}

} // namespace engine
