#pragma once

#include "common/stream.h"

// A stream that only says that something has happened.
class empty_stream : public stream<int> {
public:
    void send() const { stream::send(0); }
};
