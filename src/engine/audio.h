#pragma once

#include "engine/signal.h"

#include <memory>
#include <string>

namespace engine {

// A WAV file, by its path under assets/ without the ending: "sounds/warp".
struct audio_clip {
    std::string path;

    // In seconds; 0 when there is no such file.
    double length() const;
    explicit operator bool() const { return length() > 0; }
    bool operator==(audio_clip const&) const = default;
};

// One playing of a clip, from construction until it ends, is stopped or is dropped. Without a sound device it is
// silent and still ends by the clip's length.
class audio_source {
public:
    audio_source(audio_clip, bool loop, float volume);
    audio_source(audio_source&&) noexcept;
    audio_source& operator=(audio_source&&) noexcept;
    ~audio_source();

    audio_clip const& clip() const;
    bool is_playing() const;
    float volume() const;
    void set_volume(float);
    void stop();

private:
    struct playback;
    std::unique_ptr<playback> m_playback;
};

// Announces every clip that starts, for tests.
signal<audio_clip const&>& on_clip_played();

} // namespace engine
