/*
 * Passes text on to the engine's device clipboard through one shared helper.
 */
#pragma once

#include "engine/device.h"

#include <string>

namespace clipboard_extension {

inline void copy_to_clipboard(const std::string& text)
{
    engine::device::set_clipboard(text);
}

} // namespace clipboard_extension
