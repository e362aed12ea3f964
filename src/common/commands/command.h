#pragma once

namespace commands {

// Work that a processor advances frame by frame until it is finished.
class command {
public:
    virtual ~command() = default;

    virtual void tick(float /*dt*/) {}
    virtual bool finished() const { return true; }
};

} // namespace commands
